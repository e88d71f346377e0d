#pragma once
// Chooses the run's colour schemes: one at the start and one at the first gate of every new location.

#include "engine/scene/Ref.h"

#include <vector>

template <typename T>
class Type;
class PlayerLink;

namespace Level {
class Gate;
class LevelGenerator;
class LevelPlayer;
}  // namespace Level

namespace Interactives {

class Chromaticity;

/// A plain part of the level generator, configured with it.
class ChromactiesGenerator {
public:
    static void Describe(Type<ChromactiesGenerator>& type);

    void Init(Level::LevelGenerator& levelGenerator, Level::LevelPlayer* player);
    void DeInit();
    Chromaticity* GetChromaticity();
    void UpdateOpenedColor(Chromaticity& chromaticity);
    Chromaticity* GetChromaticityInstedGatePassed();
    void OnPlayerGatePassed(Level::Gate* gate, bool isDamaged);

    int CurrentSegment = 0;
    Ref<Chromaticity> LastChromaticity;
    bool SkipNextGenerate() const { return m_skipNextGenerate; }
    void SetSkipNextGenerate(bool skip) { m_skipNextGenerate = skip; }

private:
    Level::LevelPlayer* m_player = nullptr;
    PlayerLink* m_link = nullptr;
    std::vector<Chromaticity*> m_opened;
    bool m_skipNextGenerate = false;
};

}  // namespace Interactives
