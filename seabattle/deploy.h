// The computer's deployment and opening volley, and from there the round cycle of the
// battle. ComputerDeploy, the hand-over from the placement, is declared in sea_battle.h.
#pragma once

#include "seabattle/sea_battle.h"

namespace seabattle {

// Round 1: six shots by one of the five opening patterns, then the posting board, the
// target grid and the RoundBar are drawn and the notebook is updated.
void OpeningVolley(platform::Machine& machine, SeaState& sea);

}  // namespace seabattle
