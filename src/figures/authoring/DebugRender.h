#pragma once
// Pictures of the voxelizer's debug objects.

#include "engine/render/Image.h"

class DebugScene;

/// Draws every view of the debug objects that holds something to draw as a titled row of four orthographic
/// pictures: a corner view from behind, left and above, then the views along z (as the camera behind the figure
/// sees it), down y and along x. Red boxes, the colour of rejected cells, are drawn as outlines so that they hide
/// nothing. An empty image when no view holds a box, sphere or line.
Image RenderDebugViews(const DebugScene& scene, int panelSize = 256);
