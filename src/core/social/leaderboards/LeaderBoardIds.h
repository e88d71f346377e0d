#pragma once
// The platform's identifiers of the leaderboards.

#include "core/social/BaseIds.h"
#include "core/social/leaderboards/LeaderBoard.h"

namespace Social::LeaderBoards {

/// The identifier map of the leaderboards.
class LeaderBoardIds : public BaseIds<LeaderBoardIds, LeaderBoard> {
public:
    static void Describe(Type<LeaderBoardIds>& type) { type.Base<BaseIds<LeaderBoardIds, LeaderBoard>>(); }
};

}  // namespace Social::LeaderBoards
