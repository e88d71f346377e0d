#pragma once
// The objects the voxelizer's commands leave for inspection: boxes, marker spheres, outlines and groups.

#include "engine/math/Math.h"

#include <optional>
#include <string>
#include <vector>

/// One debug object. Placement is in world coordinates, which are the figure's local coordinates.
struct DebugObject {
    enum class Shape { Empty, Box, Sphere, Line };

    std::string name;
    Shape shape = Shape::Empty;
    Vec3 position{0};
    Vec3 scale{1};
    /// None: the primitive's own material.
    std::optional<Color> color;
    bool rendererEnabled = true;
    bool active = true;
    int parent = -1;
    int view = 0;
    std::vector<Vec3> linePoints;
    float startWidth = 0;
    float endWidth = 0;
};

/// The debug objects of the voxelizer, grouped into titled views in the order the commands made them.
class DebugScene {
public:
    /// Starts a new view; the objects made from now on belong to it.
    void BeginView(std::string title);
    int CreateEmpty(std::string name, int parent = -1);
    /// A box of the box's size (thin axes drawn 0.01 thick), renderer disabled; logs the box when asked.
    int CreateQuad(const Bounds& box, std::optional<Color> color, bool withLog);
    /// A marker sphere of diameter 0.1 at the point; logs the point when asked.
    int CreateSphereInPoint(const Vec3& point, std::optional<Color> color, bool withLog);
    int CreateLine(std::string name, int parent = -1);

    DebugObject& operator[](int id) { return m_objects[id]; }
    const DebugObject& operator[](int id) const { return m_objects[id]; }
    int Count() const { return static_cast<int>(m_objects.size()); }
    const std::vector<std::string>& Views() const { return m_views; }
    /// The first object with this name, or -1.
    int Find(const std::string& name) const;
    /// The objects whose parent is `parent`, in order of making.
    std::vector<int> Children(int parent) const;
    bool ActiveInHierarchy(int id) const;

private:
    int Add(DebugObject object);

    std::vector<DebugObject> m_objects;
    std::vector<std::string> m_views;
};
