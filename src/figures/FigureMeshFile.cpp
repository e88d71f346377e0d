/*
 * Turns a mesh into text and back, and registers the reader with the resource system. Write and
 * Read have to agree on the order of records, because Read takes one record a line and stops at
 * the first that does not fit. A bad file leaves Read as a null mesh with a sentence, which the
 * registered loader turns into an exception.
 */
#include "figures/FigureMeshFile.h"

#include "engine/assets/Resources.h"
#include "engine/render/Mesh.h"
#include "engine/system/FileText.h"

#include <fmt/format.h>

#include <sstream>
#include <stdexcept>

// Positions set the vertex count; where normals or uv run short, an upward normal and a zero uv
// fill in, so that each vertex line still has the eight numbers Read demands.
std::string FigureMeshFile::Write(const Mesh& mesh) {
    std::string text = fmt::format("mesh 1\nvertices {}\n", mesh.VertexCount());
    for (size_t i = 0; i < mesh.VertexCount(); ++i) {
        const Vec3& p = mesh.positions[i];
        Vec3 n = i < mesh.normals.size() ? mesh.normals[i] : Vec3(0, 1, 0);
        Vec2 uv = i < mesh.uv.size() ? mesh.uv[i] : Vec2(0);
        // Adding zero writes -0 as 0.
        text += fmt::format("{} {} {} {} {} {} {} {}\n", p.x + 0.0f, p.y + 0.0f, p.z + 0.0f, n.x + 0.0f, n.y + 0.0f,
                            n.z + 0.0f, uv.x + 0.0f, uv.y + 0.0f);
    }
    const auto& triangles = mesh.Triangles();
    text += fmt::format("triangles {}\n", triangles.size() / 3);
    // An incomplete group at the end is left out, in step with the whole-number division above: 8
    // indices give a count of 2 and 2 lines.
    for (size_t i = 0; i + 2 < triangles.size(); i += 3)
        text += fmt::format("{} {} {}\n", triangles[i], triangles[i + 1], triangles[i + 2]);
    return text;
}

std::unique_ptr<Mesh> FigureMeshFile::Read(const std::string& text, std::string& error) {
    std::istringstream in(text);
    std::string line;
    int number = 0;
    // The number moves only when a line was read, so a text that ends early is reported at its
    // last line.
    auto next = [&](std::istringstream& fields) {
        if (!std::getline(in, line)) return false;
        ++number;
        fields = std::istringstream(line);
        return true;
    };
    auto fail = [&](const std::string& problem) {
        error = fmt::format("line {}: {}", number, problem);
        return nullptr;
    };
    std::istringstream fields;
    std::string word;
    int version = 0;
    if (!next(fields) || !(fields >> word >> version) || word != "mesh" || version != 1)
        return fail("the file starts with \"mesh 1\"");
    size_t vertices = 0;
    if (!next(fields) || !(fields >> word >> vertices) || word != "vertices")
        return fail("\"vertices N\" gives the vertex count");
    auto mesh = std::make_unique<Mesh>();
    mesh->positions.reserve(vertices);
    mesh->normals.reserve(vertices);
    mesh->uv.reserve(vertices);
    for (size_t i = 0; i < vertices; ++i) {
        Vec3 p, n;
        Vec2 uv;
        if (!next(fields) || !(fields >> p.x >> p.y >> p.z >> n.x >> n.y >> n.z >> uv.x >> uv.y))
            return fail("a vertex is eight numbers: position, normal and uv");
        mesh->positions.push_back(p);
        mesh->normals.push_back(n);
        mesh->uv.push_back(uv);
    }
    size_t triangles = 0;
    if (!next(fields) || !(fields >> word >> triangles) || word != "triangles")
        return fail("\"triangles M\" gives the triangle count");
    std::vector<uint32_t> indices;
    indices.reserve(triangles * 3);
    for (size_t i = 0; i < triangles; ++i) {
        // Signed and wide, so that a negative index stays negative and is refused below instead of
        // wrapping. With 4 vertices, 0 to 3 pass, while -1 and 4 fail.
        long long a = -1, b = -1, c = -1;
        if (!next(fields) || !(fields >> a >> b >> c)) return fail("a triangle is three vertex indices");
        for (long long index : {a, b, c}) {
            if (index < 0 || static_cast<size_t>(index) >= vertices)
                return fail(fmt::format("vertex {} is not one of the {} vertices", index, vertices));
            indices.push_back(static_cast<uint32_t>(index));
        }
    }
    mesh->SetTriangles(std::move(indices));
    // The bounds follow from the positions, so this comes after they are filled.
    mesh->RecalculateBounds();
    return mesh;
}

void FigureMeshFile::RegisterLoader() {
    Resources::AddLoader({".mesh"}, [](const std::filesystem::path& file) -> std::unique_ptr<Object> {
        std::string error;
        std::unique_ptr<Mesh> mesh = Read(ReadFileText(file).value_or(""), error);
        if (!mesh) throw std::runtime_error(Resources::DisplayName(file) + ": " + error);
        mesh->SetName(file.stem().string());
        return mesh;
    });
}
