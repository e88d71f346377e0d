#pragma once
// A figure drawn flat in the interface, for the lists that name figures by their shape.

#include "engine/ui/Graphic.h"

#include <vector>

/// The cubes of a figure seen from the front and a little above and to the right, each with its front face in the
/// graphic's colour, a lighter top and a shaded side, centred in its rectangle. The front faces make the shape of
/// the figure's hole; the tops and sides give it depth. Its colour says the figure's state (bright when owned, pale
/// while locked).
class FigureIcon : public Graphic {
public:
    static void Describe(::Type<FigureIcon>& type);

    /// The cube centres of a figure, in figure units (a cube is 0.2 across); the shape is drawn from them.
    void SetPoints(const std::vector<Vec3>& points);

    void OnCreate() override;
    void Populate(UiMesh& mesh, float alpha) const override;

    /// A shape given by its template instead of by a figure, in whole cubes (x right, y up, z away), for the
    /// pictures drawn from templates; empty: the points set by code.
    std::vector<Vec3> m_cubes;

    /// How far a cube's back face stands up and to the right of its front face, in cube sizes.
    float m_depth = 0.4f;
    /// The largest cube, as a share of the rectangle's smaller side, so that a small figure is not drawn huge.
    float m_maxCube = 0.26f;
    /// The top faces' colour moves this far towards white, the sides' towards black.
    float m_topLight = 0.35f;
    float m_sideShade = 0.3f;
    /// The lighter rim of each front face, in cube sizes, so that the cubes of a row read one by one.
    float m_edge = 0.09f;

private:
    /// The cubes as whole cells, the figure's lowest, leftmost, nearest corner at 0, in painting order.
    std::vector<Vec3> m_cells;
    Vec3 m_size{0};  // cells along each axis
};
