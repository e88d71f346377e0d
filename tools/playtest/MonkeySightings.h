#pragma once
// What the monkey reached: the scenes, screens, message boards and phone screens it was seen in.

#include <map>
#include <string>

/// Counts the places the monkey was found in, for a line that shows how far its random input went.
class MonkeySightings {
public:
    /// Looks at the game when `clock` (game seconds) has passed the next look's time.
    void Look(double clock);
    /// "N looks: MainMenu/SelectModePanel 40, Game/Single/RunPanel 12, ..." by count, most seen first.
    std::string Summary() const;

private:
    static constexpr double kEvery = 5.0;  // game seconds between two looks
    double m_next = 0;
    int m_looks = 0;
    std::map<std::string, int> m_seen;
};
