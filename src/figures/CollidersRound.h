#pragma once
// Authoring: snaps box colliders to a coarse grid so that shapes of 0.2-unit cubes get clean, slightly undersized
// boxes.

class SceneObject;

class CollidersRound {
public:
    /// Grid step of box sizes.
    static constexpr double s_maxSizeStepOnUnits = 0.1;
    /// Taken off every rounded size, so that neighbouring boxes keep a gap.
    static constexpr double s_decSizeDelta = 0.03;
    /// Grid step of box centres.
    static constexpr double s_maxCenterStepOnUnits = 0.01;

    /// Sizes, then centres, of the box colliders on the object and its active descendants.
    static void RoundAll(SceneObject& object);
    /// Each size to its nearest step of 0.1, less 0.03, never below 0.
    static void RoundSizes(SceneObject& object);
    /// Each centre to its nearest step of 0.01.
    static void RoundCenters(SceneObject& object);
    /// x to the nearest multiple of `step`, halves going to the even multiple.
    static double RoundToStep(double x, double step);
};
