#pragma once
// A half-line in world space: where pointer picks and casts start.

#include "engine/math/Math.h"

/// An origin and a unit direction.
struct Ray {
    Vec3 origin{0};
    Vec3 direction{0, 0, 1};
};
