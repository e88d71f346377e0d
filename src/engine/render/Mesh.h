#pragma once
// Triangle meshes built in code: vertex streams, submeshes of indices, bounds, and their GPU copy.

#include "engine/math/Math.h"
#include "engine/scene/Object.h"

#include <cstdint>
#include <memory>
#include <vector>

enum class PrimitiveType { Cube, Sphere, Quad, Plane };

/// One input of Mesh::Combine: a submesh of a mesh placed by a matrix.
struct CombineInstance {
    const class Mesh* mesh = nullptr;
    int subMesh = 0;
    Mat4 transform{1};
};

/// Vertices and triangles, shared by the filters that show it.
class Mesh : public Object {
public:
    Mesh();
    ~Mesh() override;

    /// A shared, read-only primitive: the cube and the quad span 1 unit around the origin (the quad faces -z, the
    /// plane lies in xz over 10 units facing +y), the sphere has diameter 1. Each face of the cube maps uv 0..1.
    static Mesh* Primitive(PrimitiveType type);
    /// A new mesh of the primitive, to modify.
    static std::unique_ptr<Mesh> Create(PrimitiveType type);
    /// Merges the inputs into this mesh, placed by their matrices: into one submesh, or one submesh per input.
    void Combine(const std::vector<CombineInstance>& inputs, bool mergeSubMeshes = true, bool useMatrices = true);

    // Vertex streams. Normals, colours and uv may be empty (defaults: up, white, zero) or match the positions.
    std::vector<Vec3> positions;
    std::vector<Vec3> normals;
    std::vector<Color> colors;
    std::vector<Vec2> uv;

    /// Replaces every submesh by one list of triangles (clockwise seen from the front).
    void SetTriangles(std::vector<uint32_t> indices, int subMesh = 0);
    const std::vector<uint32_t>& Triangles(int subMesh = 0) const { return m_subMeshes.at(subMesh); }
    /// The indices to rewrite in place (keeps their memory); marks the mesh changed.
    std::vector<uint32_t>& EditTriangles(int subMesh = 0);
    int SubMeshCount() const { return static_cast<int>(m_subMeshes.size()); }
    void SetSubMeshCount(int count);
    void Clear();
    size_t VertexCount() const { return positions.size(); }

    const Bounds& GetBounds() const { return m_bounds; }
    void SetBounds(const Bounds& bounds) { m_bounds = bounds; }
    void RecalculateBounds();
    /// Meshes rewritten every frame (lines, particles) keep a buffer that grows and is overwritten in place.
    void MarkDynamic() { m_dynamic = true; }

    // For the renderer.
    struct Range {
        uint32_t offset = 0;  // in indices
        uint32_t count = 0;
    };
    /// Binds the mesh's vertex array (uploading it first when changed); false when it is empty.
    bool Bind();
    Range SubMeshRange(int subMesh) const;
    /// True when indices are 16-bit on the GPU.
    bool ShortIndices() const { return m_shortIndices; }

private:
    void Upload();

    std::vector<std::vector<uint32_t>> m_subMeshes;
    Bounds m_bounds;
    std::vector<Range> m_ranges;
    unsigned m_vao = 0;
    unsigned m_vertexBuffer = 0;
    unsigned m_indexBuffer = 0;
    size_t m_vertexCapacity = 0;  // bytes
    size_t m_indexCapacity = 0;
    unsigned m_generation = 0;
    bool m_dirty = true;
    bool m_dynamic = false;
    bool m_shortIndices = false;
};
