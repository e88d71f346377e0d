#pragma once
// Where content sits inside a rectangle: nine ways, shared by text and layout groups.

enum class Alignment {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

/// 0 for left, 0.5 for centre, 1 for right.
inline float HorizontalFraction(Alignment alignment) {
    return static_cast<float>(static_cast<int>(alignment) % 3) * 0.5f;
}

/// 0 for upper, 0.5 for middle, 1 for lower (measured downwards from the top).
inline float VerticalFraction(Alignment alignment) {
    const int row = static_cast<int>(alignment) / 3;  // whole rows of three
    return static_cast<float>(row) * 0.5f;
}

/// Gives the values their names in authored data.
void RegisterAlignmentNames();
