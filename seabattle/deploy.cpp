/*
 * Places the computer's fleet at random, fires its opening volley and then repeats the battle
 * round: player volley, posting, computer turn. The loop in ComputerDeploy has no exit of its own,
 * so only an exception from a call inside it returns control to the caller.
 */
#include "seabattle/deploy.h"

#include "platform/machine.h"
#include "seabattle/delay.h"
#include "seabattle/deploy_rules.h"
#include "seabattle/posting.h"
#include "seabattle/sea_screen.h"
#include "seabattle/sea_state.h"
#include "seabattle/ships.h"
#include "seabattle/targeting.h"
#include "seabattle/volley.h"

namespace seabattle {

namespace {

RandomDraw Draws(platform::Machine& machine) {
  // Holds the machine by reference, so the machine must outlive the function; each call takes the
  // next number from its one random sequence.
  return [&machine] { return machine.random().Next(); };
}

void PausedDot(platform::Machine& machine) {
  Delay(machine, 0.2);
  machine.text().Print(".");
}

}  // namespace

void ComputerDeploy(platform::Machine& machine, SeaState& sea) {
  sea.message_text = "Computer deploying ships...";
  ShowMessage(machine, sea);
  Layer& fleet = sea.board[kComputerFleet];
  for (int type = 1; type <= kShipTypes; ++type) {
    PausedDot(machine);
    // Sees the ships already written to the layer, so each ship must be stored before the next is
    // drawn or they could overlap.
    const ShipPlacement p = DrawShipPlacement(Draws(machine), fleet, kShipSize[type]);
    // Directions count from 1, the table from 0.
    const GridStep d = kDeployDirections[p.direction - 1];
    for (int i = 0; i < kShipSize[type]; ++i) {
      PausedDot(machine);
      fleet[p.x + i * d.dx][p.y + i * d.dy] = static_cast<int16_t>(type);
    }
  }
  OpeningVolley(machine, sea);
  for (;;) {
    PlayerVolley(machine, sea);
    PostingLoop(machine, sea);
    ComputerTurn(machine, sea);
  }
}

void OpeningVolley(platform::Machine& machine, SeaState& sea) {
  sea.message_text.clear();
  ShowMessage(machine, sea);
  sea.volley_hits = {};
  sea.volley_sunk = {};
  const int pattern = DrawOpeningPattern(Draws(machine));
  // Pattern 1 has no list of squares; each RandomShot is made separately.
  if (pattern == 1) {
    for (int shot = 0; shot < 6; ++shot) RandomShot(machine, sea);
  } else {
    for (Square s : OpeningPattern(pattern, Draws(machine), sea.computer_shots)) {
      ComputerFire(machine, sea, s.x, s.y);
    }
  }
  DrawPostingBoard(machine);
  DrawTargetGrid(machine);
  DrawRoundBar(machine);
  NotebookUpdate(machine, sea);
}

}  // namespace seabattle
