#pragma once
// The numbers that name every screen and board; the bus's screen requests carry them.

#include <cstdint>

/// Menu screens are below 100, in-run screens 100 to 107, message boards 200 and above. The names are also the
/// analytics event names of the screens, so they are spelled exactly.
enum class PanelType : int32_t {
    SwipeFormsPanel = 0,
    SelectFormPanel = 1,
    SwipeLocationsPanel = 2,
    SettingsPanel = 4,
    SelectRandomModePanel = 5,
    HelpPanel = 7,
    InfoPanel = 8,
    SelectLanguagePanel = 9,
    SelectModePanel = 10,
    ColorsPanel = 11,
    DailyBonusPanel = 12,
    WorldsPanel = 13,
    BoostersPanel = 14,
    TexturesPanel = 15,
    HUDPanel = 100,
    PausePanel = 101,
    CountingPanel = 102,
    ResultPanel = 103,
    ResultPanelRandomMode = 104,
    FigureProgressPanel = 106,
    LastFigureScoreReachedPanel = 107,
    MessageBoardSimple = 200,
    MessageBoardOkCancel = 201,
    MessageBoardExitGame = 202,
    MessageBoardRateUs = 203,
    MessageBoardLoading = 205,
    MessageBoardFirstNonSingleMode = 206,
    MessageBoardNoPlasticWatchVideo = 207,
};
