#pragma once
// Fog boxes: a box mesh with a fog material that fades what lies behind it, tinted by the colour schemes.

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

#include <memory>

class Camera;
class Material;
class Mesh;

namespace Level {

/// The common base of every fog box the player keeps a list of.
class VolumetricFogBase : public Component {
public:
    static void Describe(Type<VolumetricFogBase>& type);

    /// Pushes FogColor to the fog's material.
    virtual void UpdateFogColor() = 0;
    /// The fog reads the scene's depth through this camera.
    static void AddCamera(Camera& camera);

    Color FogColor{1, 1, 1, 1};
};

/// The game's own fog box: builds its box mesh and feeds the box-fog shader.
class VolumetricFogMorvane : public VolumetricFogBase {
public:
    static void Describe(Type<VolumetricFogMorvane>& type);
    static constexpr const char* BoxFogShader = "Fog/Box Fog";
    VolumetricFogMorvane();
    ~VolumetricFogMorvane() override;

    void UpdateFogColor() override;
    /// The fog material, made from the box-fog shader on first use when none is set.
    Material* Mat();
    void SetMat(Material* material);
    void UpdateVolumetricFog();
    void AddAllCameras();
    /// Authoring: makes the world scale 1.
    void ResetScale();

    void OnEnable() override;

    float Visibility = 10;
    Vec3 Size{50, 50, 50};
    float StartFade = 0;
    float EndFade = 1;

private:
    void UpdateMesh();
    void UpdateMaterial();

    Ref<Material> m_material;
    std::unique_ptr<Material> m_ownMaterial;
};

/// The unit box of the fog.
namespace CubeFog {
/// A new mesh of the box scaled by `scale` (or of the scene's "FogSourceCube"), named "Cube Fog".
std::unique_ptr<Mesh> GetMesh(const Vec3& scale);
}  // namespace CubeFog

}  // namespace Level
