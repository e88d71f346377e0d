#pragma once
// Draws the mesh of the MeshFilter on its object, one material per submesh.

#include "engine/render/Renderer.h"

class Mesh;
class MeshFilter;

/// Draws its object's mesh with its materials.
class MeshRenderer : public Renderer {
public:
    static void Describe(Type<MeshRenderer>& type);

    Bounds WorldBounds() const override;
    void Collect(DrawList& out, const CameraView& view) override;

private:
    Mesh* DrawnMesh() const;
    mutable Ref<MeshFilter> m_filter;
};

/// The box around `local` once placed by `matrix`.
Bounds TransformBounds(const Bounds& local, const Mat4& matrix);
