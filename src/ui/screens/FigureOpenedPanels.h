#pragma once
// The screens for the moment a figure has been opened during a run.

#include "ui/panels/PanelContent.h"

/// Shown when the score of the last figure has been reached: its only action resumes the run through the countdown.
class LastFigureScoreReachedPanel : public PanelContent {
public:
    static void Describe(::Type<LastFigureScoreReachedPanel>& type);
    void OnResume();
};
