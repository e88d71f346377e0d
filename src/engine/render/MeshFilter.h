#pragma once
// Holds the mesh that the renderer on the same object draws.

#include "engine/render/Mesh.h"
#include "engine/scene/Component.h"

#include <memory>

/// Names the mesh an object shows.
class MeshFilter : public Component {
public:
    static void Describe(Type<MeshFilter>& type);

    /// The shared mesh (a primitive, an asset or one this filter owns).
    Mesh* SharedMesh() const { return m_mesh.Get(); }
    void SetSharedMesh(Mesh* mesh) { m_mesh = mesh; }
    /// Takes ownership of a mesh made at run time (combined, generated) and draws it.
    Mesh* SetOwnedMesh(std::unique_ptr<Mesh> mesh);

    void OnCreate() override;

private:
    Ref<Mesh> m_mesh;
    /// Authored shortcut: draws this primitive when no mesh is set.
    PrimitiveType m_primitive = PrimitiveType::Cube;
    bool m_usePrimitive = false;
    std::unique_ptr<Mesh> m_owned;

    PrimitiveType Primitive() const { return m_primitive; }
    void SetPrimitive(PrimitiveType type);
};
