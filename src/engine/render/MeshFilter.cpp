/*
 * Sets which mesh the filter shows: one given to it to own, or a built-in primitive that only
 * fills an empty reference.
 */
#include "engine/render/MeshFilter.h"

#include "engine/scene/Type.h"

void MeshFilter::Describe(Type<MeshFilter>& type) {
    type.Base<Component>()
        .Field("m_mesh", &MeshFilter::m_mesh)
        .Property("m_primitive", &MeshFilter::Primitive, &MeshFilter::SetPrimitive);
}

Mesh* MeshFilter::SetOwnedMesh(std::unique_ptr<Mesh> mesh) {
    m_owned = std::move(mesh);
    m_mesh = m_owned.get();
    return m_owned.get();
}

void MeshFilter::SetPrimitive(PrimitiveType type) {
    m_primitive = type;
    m_usePrimitive = true;
    if (!m_mesh) m_mesh = Mesh::Primitive(type);
}

void MeshFilter::OnCreate() {
    // A mesh that is already set wins over the primitive.
    if (!m_mesh && m_usePrimitive) m_mesh = Mesh::Primitive(m_primitive);
}
