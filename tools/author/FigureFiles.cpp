/*
 * Turns an authoring input file into a FigureMesh, and writes points and boxes back as JSON text.
 * Input is chosen by extension: an OBJ text is checked line by line, parsed and flattened into
 * positions and triangle indices, while other files are parsed as a drawing that then makes its
 * own mesh. Both ways end in the mesh's Problem(), whose empty answer means success. Failures come
 * back as false with a sentence naming the file.
 */
#include "author/FigureFiles.h"

#include "engine/system/FileText.h"
#include "figures/authoring/VoxelBox.h"

#include <fmt/format.h>
#include <tiny_obj_loader.h>
#include <nlohmann/json.hpp>

#include <charconv>
#include <sstream>

namespace {

// The tokens are views into the given line, so they hold only while that string lives unchanged.
// Trailing blanks add no token, and a blank line gives an empty list.
std::vector<std::string_view> Tokens(std::string_view line) {
    std::vector<std::string_view> tokens;
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && std::isspace(static_cast<unsigned char>(line[i]))) ++i;
        size_t start = i;
        while (i < line.size() && !std::isspace(static_cast<unsigned char>(line[i]))) ++i;
        if (i > start) tokens.push_back(line.substr(start, i - start));
    }
    return tokens;
}

// The whole token has to be consumed: "1.5x" parses up to the x, so end falls short and the token
// is refused.
bool IsNumber(std::string_view token) {
    double value = 0;
    auto [end, ec] = std::from_chars(token.data(), token.data() + token.size(), value);
    return ec == std::errc() && end == token.data() + token.size();
}

/// The OBJ reader forgives what it cannot read; the lines that make the mesh are checked here first.
std::string CheckObjLines(std::istream& in) {
    std::string line;
    // Blank and unknown lines also advance the number, so a message gives the line as an editor
    // counts it.
    for (int number = 1; std::getline(in, line); ++number) {
        std::vector<std::string_view> tokens = Tokens(line);
        if (tokens.empty()) continue;
        if (tokens[0] == "v") {
            if (tokens.size() < 4 || !IsNumber(tokens[1]) || !IsNumber(tokens[2]) || !IsNumber(tokens[3]))
                return fmt::format("line {}: a vertex line is \"v X Y Z\" with three numbers", number);
        } else if (tokens[0] == "f") {
            if (tokens.size() < 4) return fmt::format("line {}: a face needs at least three vertices", number);
            for (size_t t = 1; t < tokens.size(); ++t) {
                // Only the part before the first slash names the vertex: "7/2/3" gives "7".
                // Without a slash, find returns npos and the whole token is taken.
                std::string_view index = tokens[t].substr(0, tokens[t].find('/'));
                int value = 0;
                auto [end, ec] = std::from_chars(index.data(), index.data() + index.size(), value);
                // OBJ counts vertices from 1, so 0 is refused. Negative numbers pass, since the
                // format uses them to count back from the latest vertex.
                if (ec != std::errc() || end != index.data() + index.size() || value == 0)
                    return fmt::format("line {}: \"{}\" is not a vertex number", number, tokens[t]);
            }
        }
    }
    return {};
}

// Goes through text because widening a float directly would show its binary error: 0.1f would
// print as 0.10000000149011612, whereas its short text read as a double prints as 0.1.
double Shortest(float value) {
    // Adding zero turns -0 into 0.
    return std::stod(VoxelBox::Text(value)) + 0.0;
}

nlohmann::ordered_json Triple(const Vec3& v) {
    return nlohmann::ordered_json::array({Shortest(v.x), Shortest(v.y), Shortest(v.z)});
}

}  // namespace

// The text is read once and used twice, first for the line check and then for the parser. The mesh
// keeps its earlier content until parsing has succeeded; if Problem() then objects, it holds the
// refused mesh.
bool ReadObjMesh(const std::filesystem::path& file, FigureMesh& mesh, std::string& error) {
    std::optional<std::string> text = ReadFileText(file);
    if (!text) {
        error = fmt::format("cannot open {}", file.string());
        return false;
    }
    std::istringstream lines(*text);
    if (std::string problem = CheckObjLines(lines); !problem.empty()) {
        error = fmt::format("{}: {}", file.string(), problem);
        return false;
    }
    tinyobj::ObjReaderConfig config;
    // The flat triangle list depends on this: each three indices are one triangle, so a quad adds
    // six.
    config.triangulate = true;
    config.vertex_color = false;
    tinyobj::ObjReader reader;
    if (!reader.ParseFromString(*text, "", config)) {
        error = fmt::format("{}: {}", file.string(), reader.Error());
        return false;
    }
    const std::vector<float>& v = reader.GetAttrib().vertices;
    mesh = FigureMesh{};
    for (size_t i = 0; i + 2 < v.size(); i += 3) mesh.positions.emplace_back(v[i], v[i + 1], v[i + 2]);
    // Shapes are merged without any offset, because their indices all count from 0 into the one
    // shared vertex array.
    for (const tinyobj::shape_t& shape : reader.GetShapes())
        for (const tinyobj::index_t& index : shape.mesh.indices) mesh.triangles.push_back(index.vertex_index);
    if (std::string problem = mesh.Problem(); !problem.empty()) {
        error = fmt::format("{}: {}", file.string(), problem);
        return false;
    }
    return true;
}

bool ReadFigureInput(const std::filesystem::path& file, FigureInput& input, std::string& error) {
    std::string extension = file.extension().string();
    std::transform(extension.begin(), extension.end(), extension.begin(), ::tolower);
    if (extension == ".obj") {
        // Clears a drawing left from an earlier use of the same input, so that it cannot stand
        // beside an unrelated mesh.
        input.drawing.reset();
        return ReadObjMesh(file, input.mesh, error);
    }
    std::optional<std::string> text = ReadFileText(file);
    if (!text) {
        error = fmt::format("cannot open {}", file.string());
        return false;
    }
    std::string problem;
    input.drawing = FigureDrawing::Parse(*text, problem);
    if (!input.drawing) {
        error = fmt::format("{}: {}", file.string(), problem);
        return false;
    }
    input.mesh = input.drawing->ToMesh();
    if (problem = input.mesh.Problem(); !problem.empty()) {
        error = fmt::format("{}: the drawing has no filled cell, so {}", file.string(), problem);
        return false;
    }
    return true;
}

// The outer layout is put together by hand and only the inner values are dumped by the library.
// Each item brings its own separator, a comma for all but the first, and an empty list closes on
// the same line as "[]".
std::string FigureJson(const std::vector<Vec3>& points, const std::vector<Bounds>& boxes) {
    // One point or box a line, so that the result reads and compares well.
    std::string text = "{\n  \"points\": [";
    for (size_t i = 0; i < points.size(); ++i) text += (i ? ",\n    " : "\n    ") + Triple(points[i]).dump();
    text += points.empty() ? "],\n" : "\n  ],\n";
    text += "  \"boxes\": [";
    for (size_t i = 0; i < boxes.size(); ++i) {
        nlohmann::ordered_json box = {{"center", Triple(boxes[i].center)}, {"size", Triple(VoxelBox::Size(boxes[i]))}};
        text += (i ? ",\n    " : "\n    ") + box.dump();
    }
    text += boxes.empty() ? "]\n}\n" : "\n  ]\n}\n";
    return text;
}
