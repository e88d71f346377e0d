#pragma once
// The far skyline over the track's end: each world's own silhouette on the horizon.

#include "engine/scene/Component.h"

#include <string>

namespace Level {

/// Holds one skyline child per location, named as the location. The skyline of the location the track is being
/// laid from (during the start stretch, that of the figure's world) rises out of the horizon while the others sink
/// into it; a sunk one is switched off. The first frame shows the right one already standing.
class Skyline : public Component {
public:
    static void Describe(Type<Skyline>& type);

    void OnEnable() override;
    void OnUpdate() override;

    /// The location whose skyline stands or is rising; empty before any is known.
    const std::string& Shown() const { return m_shown; }

private:
    std::string WantedLocation() const;
    void Ease(float step);

    /// Seconds a skyline takes to rise from the horizon or sink into it.
    float m_riseTime = 2.5f;
    std::string m_shown;
    bool m_placed = false;
};

}  // namespace Level
