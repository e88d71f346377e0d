#pragma once
// A run's score and plastic together with the name of the figure they were earned with.

#include "progression/records/Stats.h"

#include <string>

/// The run controller keeps a run's totals and the current figure's values in it; the saved profile keeps the run in
/// progress and the last single-mode run this way.
class FigureStats : public Stats {
public:
    static void Describe(Type<FigureStats>& type);
    FigureStats() = default;
    FigureStats(const FigureStats&) = default;
    FigureStats& operator=(const FigureStats&) = default;

    /// Zeros and an empty name.
    void Clear() override;
    const std::string& FigureName() const { return m_figureName; }
    void SetFigureName(std::string name) { m_figureName = std::move(name); }

private:
    std::string m_figureName;
};
