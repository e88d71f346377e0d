/*
 * Gathers one camera's draws in two arrays: items, and a shared run of instances in which each
 * item owns a range. Add is the case of a single instance and goes through AddInstances. The
 * frustum test beside it works on world boxes.
 */
#include "engine/render/DrawList.h"

#include "engine/render/Material.h"

bool CameraView::Visible(const Bounds& bounds) const {
    for (const Vec4& p : planes) {
        // How far the box reaches along the plane's normal. A box is rejected only when wholly
        // outside one plane, so one near a frustum corner may pass though unseen.
        float reach =
            std::abs(p.x) * bounds.extents.x + std::abs(p.y) * bounds.extents.y + std::abs(p.z) * bounds.extents.z;
        if (p.x * bounds.center.x + p.y * bounds.center.y + p.z * bounds.center.z + p.w + reach < 0) return false;
    }
    return true;
}

void DrawList::Add(Mesh* mesh, int subMesh, Material* material, const Mat4& model, const Vec4& color,
                   const PropertySheet* properties, float distance) {
    InstanceData* instance = AddInstances(mesh, subMesh, material, 1, properties, distance);
    instance->model = model;
    instance->color = color;
}

InstanceData* DrawList::AddInstances(Mesh* mesh, int subMesh, Material* material, uint32_t count,
                                     const PropertySheet* properties, float distance) {
    Item& item = m_items.emplace_back();
    item.mesh = mesh;
    item.subMesh = subMesh;
    item.material = material;
    item.properties = properties;
    // Reads the material at once, so it must not be null.
    item.queue = material->renderQueue();
    item.distance = distance;
    item.sortingOrder = sortingOrder;
    item.firstInstance = static_cast<uint32_t>(m_instances.size());
    item.instanceCount = count;
    m_instances.resize(m_instances.size() + count);
    // Valid until the next add, as growing the array may move it; items therefore keep an index.
    return m_instances.data() + item.firstInstance;
}

void DrawList::Clear() {
    m_items.clear();
    m_instances.clear();
}
