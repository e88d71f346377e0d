#pragma once
// Shared helpers of the voxelizer tests: box meshes, captured log lines, fixture paths.

#include "engine/system/Log.h"
#include "figures/authoring/FigureMesh.h"
#include "figures/authoring/VoxelBox.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace VoxelizerTest {

/// Appends an axis-aligned box from `min` to `max` as 12 outward-wound triangles.
inline void AddBox(FigureMesh& mesh, const Vec3& min, const Vec3& max) {
    const int base = static_cast<int>(mesh.positions.size());
    for (int i = 0; i < 8; ++i)
        mesh.positions.emplace_back(i & 1 ? max.x : min.x, i & 2 ? max.y : min.y, i & 4 ? max.z : min.z);
    // Per face: corners c0, c0+u, c0+u+v, c0+v with Cross(u, v) along the outward normal.
    const int faces[6][4] = {{1, 3, 7, 5}, {0, 4, 6, 2}, {2, 6, 7, 3}, {0, 1, 5, 4}, {4, 5, 7, 6}, {0, 2, 3, 1}};
    for (const auto& f : faces)
        for (int k : {0, 1, 2, 0, 2, 3}) mesh.triangles.push_back(base + f[k]);
}

inline FigureMesh BoxMesh(const Vec3& min, const Vec3& max) {
    FigureMesh mesh;
    AddBox(mesh, min, max);
    return mesh;
}

/// Collects the log lines written while it lives.
class LogCapture {
public:
    LogCapture() : m_id(Log::AddListener([this](const LogMessage& m) { lines.push_back(m.text); })) {}
    ~LogCapture() { Log::RemoveListener(m_id); }
    bool Has(const std::string& line) const {
        for (const std::string& l : lines)
            if (l == line) return true;
        return false;
    }
    std::vector<std::string> lines;

private:
    int m_id;
};

inline Bounds MinMax(const Vec3& min, const Vec3& max) {
    return VoxelBox::FromMinMax(min, max);
}

inline void ExpectBox(const Bounds& actual, const Vec3& center, const Vec3& size) {
    EXPECT_TRUE(Math::Approximately(actual.center, center) &&
                glm::all(glm::lessThan(glm::abs(VoxelBox::Size(actual) - size), Vec3(1e-5f))))
        << VoxelBox::Text(actual) << " is not centre " << VoxelBox::Text(center) << ", size " << VoxelBox::Text(size);
}

inline std::string Fixture(const std::string& name) {
    return "tests/figures/authoring/fixtures/" + name;
}

}  // namespace VoxelizerTest
