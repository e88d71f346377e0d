/*
 * Keeps vertex arrays and triangle lists in memory and mirrors them into GL buffers on demand.
 * Changes to triangles or submeshes set m_dirty; the next Bind then runs Upload, which interleaves
 * the vertices, packs the indices and records the ranges that SubMeshRange returns. The GL objects
 * belong to one GpuContext generation and are made anew when it changes. The file also builds the
 * primitive shapes, which use the same winding throughout: the cross product of a front face's
 * edges points outwards.
 */
#include "engine/render/Mesh.h"

#include "engine/render/GpuContext.h"
#include "engine/render/Shader.h"

#include <GLES3/gl3.h>

#include <cstring>

namespace {

// Interleaved vertex as the GPU sees it: 36 bytes.
struct GpuVertex {
    // Upload takes its stride and attribute offsets from this struct, so a changed field type also
    // needs its glVertexAttribPointer call changed.
    float position[3];
    float normal[3];
    uint8_t color[4];
    float uv[2];
};

uint8_t ToByte(float v) {
    // Clamping first keeps values outside 0 to 1 from wrapping round in the byte; 0.5 becomes
    // 127.5 and rounds to 128.
    return static_cast<uint8_t>(std::lround(Math::Clamp01(v) * 255.0f));
}

// Staging memory reused by every upload, so that dynamic meshes do not allocate per frame.
std::vector<GpuVertex>& VertexScratch() {
    // One buffer serves all meshes, so its contents last only until the next Upload, and two
    // uploads must not run at once.
    static std::vector<GpuVertex> scratch;
    return scratch;
}
std::vector<uint8_t>& IndexScratch() {
    static std::vector<uint8_t> scratch;
    return scratch;
}

// Appends a unit square centred half a unit along n. `n` and `up` must be unit vectors at right
// angles. For n = (0, 0, -1) and up = (0, 1, 0), right is (1, 0, 0) and the first corner is (-0.5,
// -0.5, -0.5).
void AddFace(Mesh& mesh, std::vector<uint32_t>& indices, const Vec3& n, const Vec3& up) {
    Vec3 right = glm::cross(up, -n);
    // Each face gets four vertices of its own, since a corner shared between faces could hold only
    // one normal.
    auto base = static_cast<uint32_t>(mesh.positions.size());
    const Vec2 corners[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    for (const Vec2& c : corners) {
        mesh.positions.push_back(n * 0.5f + right * (c.x - 0.5f) + up * (c.y - 0.5f));
        mesh.normals.push_back(n);
        mesh.uv.push_back(c);
    }
    indices.insert(indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

void BuildCube(Mesh& mesh) {
    std::vector<uint32_t> indices;
    AddFace(mesh, indices, {0, 0, -1}, {0, 1, 0});
    AddFace(mesh, indices, {0, 0, 1}, {0, 1, 0});
    AddFace(mesh, indices, {-1, 0, 0}, {0, 1, 0});
    AddFace(mesh, indices, {1, 0, 0}, {0, 1, 0});
    AddFace(mesh, indices, {0, 1, 0}, {0, 0, 1});
    AddFace(mesh, indices, {0, -1, 0}, {0, 0, -1});
    mesh.SetTriangles(std::move(indices));
}

// Lays a grid of 17 rows by 25 columns over a sphere of radius 0.5, from the bottom pole (v = 0)
// to the top. The last column repeats the first one's positions with u = 1, so that the texture
// does not run backwards across the seam.
void BuildSphere(Mesh& mesh) {
    const int rings = 16, segments = 24;
    for (int r = 0; r <= rings; ++r) {
        float v = static_cast<float>(r) / rings;
        float theta = v * Math::Pi;
        for (int s = 0; s <= segments; ++s) {
            float u = static_cast<float>(s) / segments;
            float phi = u * 2 * Math::Pi;
            Vec3 n(std::sin(theta) * std::cos(phi), -std::cos(theta), std::sin(theta) * std::sin(phi));
            mesh.positions.push_back(n * 0.5f);
            mesh.normals.push_back(n);
            mesh.uv.emplace_back(u, v);
        }
    }
    std::vector<uint32_t> indices;
    for (int r = 0; r < rings; ++r)
        for (int s = 0; s < segments; ++s) {
            // A row holds segments + 1 vertices: for r = 1 and s = 2, a is 27 and b, the vertex
            // above it, is 52.
            auto a = static_cast<uint32_t>(r * (segments + 1) + s), b = a + segments + 1;
            uint32_t tris[6] = {a, b, a + 1, a + 1, b, b + 1};
            for (int t = 0; t < 6; t += 3) {
                Vec3 p0 = mesh.positions[tris[t]], p1 = mesh.positions[tris[t + 1]], p2 = mesh.positions[tris[t + 2]];
                // The sphere is centred on the origin, so the sum of the three corners points
                // outwards and its dot product with `face` shows which way the triangle winds.
                Vec3 face = glm::cross(p1 - p0, p2 - p0);
                if (glm::dot(face, face) < 1e-12f) continue;  // the poles' collapsed triangles
                // Front faces wind clockwise seen from outside: their cross product points out.
                if (glm::dot(face, p0 + p1 + p2) < 0) std::swap(tris[t + 1], tris[t + 2]);
                indices.insert(indices.end(), {tris[t], tris[t + 1], tris[t + 2]});
            }
        }
    mesh.SetTriangles(std::move(indices));
}

void BuildQuad(Mesh& mesh, const Vec3& n, const Vec3& up, float size) {
    std::vector<uint32_t> indices;
    AddFace(mesh, indices, n, up);
    // Takes back AddFace's half-unit offset so that the quad lies through the origin, then scales
    // it: size 10 gives corners at 5 units to each side. Every position is moved, so the mesh must
    // start out empty.
    for (Vec3& p : mesh.positions) p = (p - n * 0.5f) * size;
    mesh.SetTriangles(std::move(indices));
}

}  // namespace

Mesh::Mesh() {
    // A mesh has at least one submesh, which SetSubMeshCount also upholds.
    m_subMeshes.resize(1);
    SetName("Mesh");
}

Mesh::~Mesh() {
    // Names from an earlier generation are not deleted, because in the present context the same
    // numbers may belong to other objects.
    if (m_generation != GpuContext::Generation() || !m_vao) return;
    glDeleteVertexArrays(1, &m_vao);
    glDeleteBuffers(1, &m_vertexBuffer);
    glDeleteBuffers(1, &m_indexBuffer);
}

std::unique_ptr<Mesh> Mesh::Create(PrimitiveType type) {
    auto mesh = std::make_unique<Mesh>();
    switch (type) {
        case PrimitiveType::Cube:
            BuildCube(*mesh);
            mesh->SetName("Cube");
            break;
        case PrimitiveType::Sphere:
            BuildSphere(*mesh);
            mesh->SetName("Sphere");
            break;
        case PrimitiveType::Quad:
            BuildQuad(*mesh, {0, 0, -1}, {0, 1, 0}, 1);
            mesh->SetName("Quad");
            break;
        case PrimitiveType::Plane:
            BuildQuad(*mesh, {0, 1, 0}, {0, 0, 1}, 10);
            mesh->SetName("Plane");
            break;
    }
    mesh->RecalculateBounds();
    return mesh;
}

// Builds each shape once and returns the same mesh to every caller, so an edit shows wherever it
// is used. The array needs one slot per PrimitiveType.
Mesh* Mesh::Primitive(PrimitiveType type) {
    static std::unique_ptr<Mesh> shared[4];
    auto& slot = shared[static_cast<int>(type)];
    if (!slot) slot = Create(type);
    return slot.get();
}

void Mesh::SetTriangles(std::vector<uint32_t> indices, int subMesh) {
    if (subMesh >= SubMeshCount()) SetSubMeshCount(subMesh + 1);
    m_subMeshes[subMesh] = std::move(indices);
    m_dirty = true;
}

// The flag is set when the reference is handed out, not on later writes, so editing must be
// finished before the next Bind. A change in the number of submeshes can invalidate the reference.
std::vector<uint32_t>& Mesh::EditTriangles(int subMesh) {
    if (subMesh >= SubMeshCount()) SetSubMeshCount(subMesh + 1);
    m_dirty = true;
    return m_subMeshes[subMesh];
}

void Mesh::SetSubMeshCount(int count) {
    m_subMeshes.resize(static_cast<size_t>(std::max(count, 1)));
    m_dirty = true;
}

void Mesh::Clear() {
    positions.clear();
    normals.clear();
    colors.clear();
    uv.clear();
    // Empties the submeshes but keeps their number.
    for (auto& s : m_subMeshes) s.clear();
    m_bounds = {};
    m_dirty = true;
}

void Mesh::RecalculateBounds() {
    if (positions.empty()) {
        m_bounds = {};
        return;
    }
    Vec3 lo = positions[0], hi = positions[0];
    for (const Vec3& p : positions) {
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    m_bounds.center = (lo + hi) * 0.5f;
    m_bounds.extents = (hi - lo) * 0.5f;
}

// Appends every input's vertices to this mesh and copies the chosen submesh's triangles, into one
// submesh or one per input. This mesh must not be among the inputs, as it is cleared first.
void Mesh::Combine(const std::vector<CombineInstance>& inputs, bool mergeSubMeshes, bool useMatrices) {
    Clear();
    SetSubMeshCount(mergeSubMeshes ? 1 : static_cast<int>(inputs.size()));
    for (size_t i = 0; i < inputs.size(); ++i) {
        const CombineInstance& in = inputs[i];
        // When submeshes are not merged, a skipped input leaves its own one empty, so submesh i
        // still matches input i.
        if (!in.mesh || in.subMesh >= in.mesh->SubMeshCount()) continue;
        const Mesh& src = *in.mesh;
        // Source indices count from the input's first vertex. After an input of 24 vertices, the
        // next one's index 3 becomes 27.
        auto base = static_cast<uint32_t>(positions.size());
        Mat4 m = useMatrices ? in.transform : Mat4(1);
        // The inverse transpose keeps normals perpendicular to their surface under uneven scaling,
        // where the matrix itself would tilt them.
        glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(m)));
        for (size_t v = 0; v < src.positions.size(); ++v) {
            positions.push_back(Vec3(m * Vec4(src.positions[v], 1)));
            Vec3 n = v < src.normals.size() ? src.normals[v] : Vec3(0, 1, 0);
            normals.push_back(glm::normalize(normalMatrix * n));
            colors.push_back(v < src.colors.size() ? src.colors[v] : Color(1, 1, 1, 1));
            uv.push_back(v < src.uv.size() ? src.uv[v] : Vec2(0));
        }
        // A mirroring matrix turns the winding inside out; swap to keep front faces in front.
        bool mirrored = glm::determinant(glm::mat3(m)) < 0;
        auto& out = m_subMeshes[mergeSubMeshes ? 0 : i];
        const auto& indices = src.m_subMeshes[in.subMesh];
        // Steps over whole triangles; one or two indices left at the end are dropped.
        for (size_t t = 0; t + 2 < indices.size(); t += 3) {
            out.push_back(base + indices[t]);
            out.push_back(base + indices[t + (mirrored ? 2 : 1)]);
            out.push_back(base + indices[t + (mirrored ? 1 : 2)]);
        }
    }
    RecalculateBounds();
    m_dirty = true;
}

// Ranges date from the last Upload, so call Bind first; an unknown submesh yields an empty range.
Mesh::Range Mesh::SubMeshRange(int subMesh) const {
    if (subMesh < 0 || subMesh >= static_cast<int>(m_ranges.size())) return {};
    return m_ranges[subMesh];
}

// Makes the mesh ready to draw and leaves its vertex array bound. After a change of generation the
// old names are forgotten rather than deleted, and the zeroed capacities make Upload allocate new
// storage.
bool Mesh::Bind() {
    if (m_generation != GpuContext::Generation()) {
        m_generation = GpuContext::Generation();
        m_vao = m_vertexBuffer = m_indexBuffer = 0;
        m_vertexCapacity = m_indexCapacity = 0;
        m_dirty = true;
    }
    if (m_dirty) Upload();
    if (!m_vao) return false;
    glBindVertexArray(m_vao);
    return true;
}

void Mesh::Upload() {
    m_dirty = false;
    if (!m_vao) {
        glGenVertexArrays(1, &m_vao);
        glGenBuffers(1, &m_vertexBuffer);
        glGenBuffers(1, &m_indexBuffer);
        // The vertex array is bound before the buffers because it records the index buffer binding
        // and the attribute pointers. It does not record the GL_ARRAY_BUFFER binding, so the other
        // branch binds that again.
        glBindVertexArray(m_vao);
        glBindBuffer(GL_ARRAY_BUFFER, m_vertexBuffer);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_indexBuffer);
        const auto stride = static_cast<GLsizei>(sizeof(GpuVertex));
        glEnableVertexAttribArray(VertexInput::Position);
        glVertexAttribPointer(VertexInput::Position, 3, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<void*>(offsetof(GpuVertex, position)));
        glEnableVertexAttribArray(VertexInput::Normal);
        glVertexAttribPointer(VertexInput::Normal, 3, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<void*>(offsetof(GpuVertex, normal)));
        glEnableVertexAttribArray(VertexInput::Color);
        // GL_TRUE makes the shader read bytes 0 to 255 as 0 to 1.
        glVertexAttribPointer(VertexInput::Color, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                              reinterpret_cast<void*>(offsetof(GpuVertex, color)));
        glEnableVertexAttribArray(VertexInput::UV);
        glVertexAttribPointer(VertexInput::UV, 2, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<void*>(offsetof(GpuVertex, uv)));
        // The instance inputs read the renderer's instance buffer, one element per instance.
        for (unsigned i = 0; i < 5; ++i) {
            glEnableVertexAttribArray(VertexInput::Model + i);
            // Divisor 1 advances the input once per instance. No pointer is set here, so that must
            // happen before an instanced draw.
            glVertexAttribDivisor(VertexInput::Model + i, 1);
        }
    } else {
        glBindVertexArray(m_vao);
        glBindBuffer(GL_ARRAY_BUFFER, m_vertexBuffer);
    }

    auto& vertices = VertexScratch();
    vertices.resize(positions.size());
    for (size_t i = 0; i < positions.size(); ++i) {
        GpuVertex& v = vertices[i];
        std::memcpy(v.position, &positions[i].x, sizeof v.position);
        // Normals, colours and uv may be shorter than positions; the missing ones become up, white
        // and zero.
        Vec3 n = i < normals.size() ? normals[i] : Vec3(0, 1, 0);
        std::memcpy(v.normal, &n.x, sizeof v.normal);
        Color c = i < colors.size() ? colors[i] : Color(1, 1, 1, 1);
        v.color[0] = ToByte(c.r);
        v.color[1] = ToByte(c.g);
        v.color[2] = ToByte(c.b);
        v.color[3] = ToByte(c.a);
        Vec2 t = i < uv.size() ? uv[i] : Vec2(0);
        v.uv[0] = t.x;
        v.uv[1] = t.y;
    }
    // With 65535 vertices the highest index is 65534, so the 16-bit primitive restart value 65535
    // stays unused.
    m_shortIndices = positions.size() <= 65535;
    size_t indexSize = m_shortIndices ? 2 : 4;
    auto& indexBytes = IndexScratch();
    indexBytes.clear();
    m_ranges.clear();
    uint32_t offset = 0;
    for (const auto& sub : m_subMeshes) {
        // Offsets count indices, not bytes: submeshes of 6 and 36 indices get {0, 6} and {6, 36}.
        // The byte offset depends on the index size.
        m_ranges.push_back({offset, static_cast<uint32_t>(sub.size())});
        offset += static_cast<uint32_t>(sub.size());
        size_t at = indexBytes.size();
        indexBytes.resize(at + sub.size() * indexSize);
        if (m_shortIndices) {
            auto* out = reinterpret_cast<uint16_t*>(indexBytes.data() + at);
            for (size_t i = 0; i < sub.size(); ++i) out[i] = static_cast<uint16_t>(sub[i]);
        } else {
            std::memcpy(indexBytes.data() + at, sub.data(), sub.size() * 4);
        }
    }

    size_t vertexBytes = vertices.size() * sizeof(GpuVertex);
    GLenum usage = m_dynamic ? GL_DYNAMIC_DRAW : GL_STATIC_DRAW;
    // Static meshes get storage of the exact size on each upload. Dynamic ones keep theirs until
    // it is too small, then at least double it: 101 vertices need 3636 bytes, and a capacity of
    // 3600 grows to 7200.
    if (vertexBytes > m_vertexCapacity || !m_dynamic) {
        m_vertexCapacity = m_dynamic ? std::max(vertexBytes, m_vertexCapacity * 2) : vertexBytes;
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(m_vertexCapacity), nullptr, usage);
    }
    if (vertexBytes) glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(vertexBytes), vertices.data());
    if (indexBytes.size() > m_indexCapacity || !m_dynamic) {
        m_indexCapacity = m_dynamic ? std::max(indexBytes.size(), m_indexCapacity * 2) : indexBytes.size();
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(m_indexCapacity), nullptr, usage);
    }
    if (!indexBytes.empty())
        glBufferSubData(GL_ELEMENT_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(indexBytes.size()), indexBytes.data());
    // Without vertices any index would point past the buffer, so every submesh reports an empty
    // range.
    if (positions.empty()) m_ranges.assign(m_subMeshes.size(), Range{});
}
