#include "ui/screens/FigureOpenedPanels.h"

#include "core/bus/BroadcastEventManagerExtensions.h"
#include "engine/scene/Type.h"
#include "ui/hud/RunAccess.h"
#include "ui/panels/PanelArgs.h"

void LastFigureScoreReachedPanel::Describe(::Type<LastFigureScoreReachedPanel>& type) {
    type.Base<PanelContent>().Method("OnResume", &LastFigureScoreReachedPanel::OnResume);
}

void LastFigureScoreReachedPanel::OnResume() {
    auto args = std::make_shared<CountingPanelArgs>();
    args->Reason = CountingPanelReason::ReturnFromPause;
    BroadcastEventManagerExtensions::ShowPanel(RunAccess::Bus(), PanelType::CountingPanel, args);
}
