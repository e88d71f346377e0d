#pragma once
// The file form of a baked figure mesh (".mesh"): what the build writes from a figure's drawing and the game loads
// by resource path.

#include <filesystem>
#include <memory>
#include <string>

class Mesh;

/// Text, one record a line: "mesh 1", "vertices N", then N lines "x y z nx ny nz u v", "triangles M", then M lines
/// of three vertex indices (clockwise seen from the front, as the renderer draws them).
struct FigureMeshFile {
    static std::string Write(const Mesh& mesh);
    /// The mesh of a file's text; none, with a sentence naming the line in `error`, when it does not read.
    static std::unique_ptr<Mesh> Read(const std::string& text, std::string& error);
    /// Makes ".mesh" files loadable by resource path; a file that does not read is an error naming the file.
    static void RegisterLoader();
};
