#pragma once
// A polyline in space drawn as a ribbon that faces the camera, with a width and a colour from start to end.

#include "engine/render/Renderer.h"

#include <memory>
#include <vector>

class Mesh;

/// Draws a polyline as a camera-facing ribbon.
class LineRenderer : public Renderer {
public:
    static void Describe(Type<LineRenderer>& type);
    LineRenderer();
    ~LineRenderer() override;

    /// The points, in world space or (useWorldSpace false) in the object's space.
    std::vector<Vec3> positions;
    bool useWorldSpace = true;
    /// Joins the last point back to the first.
    bool loop = false;
    /// Widths in world units at the first and the last point.
    float startWidth = 0.1f;
    float endWidth = 0.1f;
    Color startColor{1, 1, 1, 1};
    Color endColor{1, 1, 1, 1};

    void SetPosition(int index, const Vec3& position);
    int PositionCount() const { return static_cast<int>(positions.size()); }

    Bounds WorldBounds() const override;
    void Collect(DrawList& out, const CameraView& view) override;

private:
    void WorldPoints(std::vector<Vec3>& out) const;
    std::unique_ptr<Mesh> m_mesh;
    std::vector<Vec3> m_world;  // reused each frame
};
