/*
 * Turns the mesh of the object's MeshFilter into draw items, one per submesh, and gives the world
 * box around it. Both go through one lookup that remembers the filter.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/render/DrawList.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/scene/Type.h"

void MeshRenderer::Describe(Type<MeshRenderer>& type) {
    type.Base<Renderer>();
}

Bounds TransformBounds(const Bounds& local, const Mat4& m) {
    Bounds out;
    out.center = Vec3(m * Vec4(local.center, 1));
    // Absolute values keep the box enclosing under rotation: extents (1, 2, 3) turned 90 degrees
    // about z become (2, 1, 3).
    for (int axis = 0; axis < 3; ++axis)
        out.extents[axis] = std::abs(m[0][axis]) * local.extents.x + std::abs(m[1][axis]) * local.extents.y +
                            std::abs(m[2][axis]) * local.extents.z;
    return out;
}

Mesh* MeshRenderer::DrawnMesh() const {
    if (!m_filter) m_filter = GetComponent<MeshFilter>();
    return m_filter ? m_filter->SharedMesh() : nullptr;
}

Bounds MeshRenderer::WorldBounds() const {
    Mesh* mesh = DrawnMesh();
    if (!mesh) return {transform().Position(), Vec3(0)};
    return TransformBounds(mesh->GetBounds(), transform().LocalToWorld());
}

void MeshRenderer::Collect(DrawList& out, const CameraView& view) {
    Mesh* mesh = DrawnMesh();
    const auto& materials = SharedMaterials();
    if (!mesh || materials.empty()) return;
    const Mat4& model = transform().LocalToWorld();
    // Depth of the object's origin along the view direction, not the straight-line distance.
    float distance = glm::dot(Vec3(model[3]) - view.position, view.forward);
    for (int sub = 0; sub < mesh->SubMeshCount(); ++sub) {
        // Submeshes past the last material reuse it: with two materials, submeshes 1, 2 and 3 all
        // take material 1.
        Material* material = materials[std::min<size_t>(sub, materials.size() - 1)].Get();
        if (!material) continue;
        out.Add(mesh, sub, material, model, InstanceColor(*material), ExtraProperties(), distance);
    }
}
