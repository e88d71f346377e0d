/*
 * Adds the figure's name to the described and cleared state of Stats.
 */
#include "figures/FigureStats.h"

#include "engine/scene/Type.h"

void FigureStats::Describe(Type<FigureStats>& type) {
    type.Base<Stats>().Field("m_figureName", &FigureStats::m_figureName);
}

void FigureStats::Clear() {
    Stats::Clear();
    m_figureName.clear();
}
