/*
 * Prepares a fresh game state and passes it on to the placement, never returning to its caller.
 * The order matters: the screen fills in the cell sizes that the click zones are built from, and
 * both the seed and the counters are set before the placement begins.
 */
#include "seabattle/start_game.h"

#include <string>

#include "menu/mouse_services.h"
#include "platform/machine.h"
#include "seabattle/placement.h"
#include "seabattle/pointers.h"
#include "seabattle/quit_to_menu.h"
#include "seabattle/sea_screen.h"
#include "seabattle/sea_state.h"
#include "seabattle/ships.h"
#include "seabattle/time_seed.h"

namespace seabattle {

void StartGame(platform::Machine& machine, SeaState& sea) {
  // Before anything else, so that F10 leaves from every later step.
  machine.keyboard().ArmTrap(platform::TrapKey::kF10, [&machine] { QuitToMenu(machine); });
  sea.right_button_code = -1;
  SetScreen(machine, sea.cell_w, sea.cell_h, sea.screen_w, sea.screen_h);
  machine.text().SetColour(14);
  sea.click_zones = FillClickZones(sea.cell_w, sea.cell_h);
  const std::string seconds_reading = machine.clock().TimeText();
  const std::string hours_reading = machine.clock().TimeText();
  machine.random().Seed(TimeSeed(seconds_reading, hours_reading));
  machine.text().SetKeyLabels(false);
  machine.text().ShowCursor(false);
  MouseReset(machine, sea.mouse_present_code);
  CursorArrow(machine, sea);
  sea.round = 1;
  sea.player_shots = 6;
  sea.computer_shots = 6;
  sea.current_type = 6;
  // The player's ships start at full size, 2, 2, 3, 3, 4, 4 for types 1 to 6; CountHit takes one
  // off per hit and the ship sinks at 0.
  for (int t = 1; t <= kShipTypes; ++t) sea.ship_table[1][t] = static_cast<int16_t>(kShipSize[t]);
  // The board layers and the notebook start empty with the fresh state.
  DrawPlacementScreen(machine, sea);
  PlacementLoop(machine, sea);
}

}  // namespace seabattle
