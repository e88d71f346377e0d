#pragma once
// Draws the particles of the ParticleSystem on its object: camera-facing quads, quads stretched along their
// velocity (speed lines), or a mesh per particle, all in one instanced draw.

#include "engine/render/Renderer.h"

#include <vector>

class Mesh;
class ParticleSystem;

enum class ParticleRenderMode { Billboard, Stretched, HorizontalBillboard, Mesh };

/// Draws its object's particle system in one instanced draw.
class ParticleSystemRenderer : public Renderer {
public:
    static void Describe(Type<ParticleSystemRenderer>& type);

    ParticleRenderMode renderMode = ParticleRenderMode::Billboard;
    /// Drawn per particle in Mesh mode; a cube when unset.
    Ref<Mesh> mesh;
    /// Stretched mode: length = size × lengthScale + speed × velocityScale.
    float lengthScale = 2;
    float velocityScale = 0;
    /// Alpha-blended particles draw far to near.
    bool sortByDistance = true;

    /// Soft round, blended particles (the shader's _Shape 1); square ones are _Shape 2.
    static Material* DefaultMaterial();

    Bounds WorldBounds() const override;
    void Collect(DrawList& out, const CameraView& view) override;

private:
    ParticleSystem* System() const;
    mutable Ref<ParticleSystem> m_system;
    std::vector<uint32_t> m_order;  // reused each frame
    std::vector<float> m_keys;
};
