/*
 * Turns mouse clicks into the player's fleet and, once it passes the check, paints it and starts
 * the battle. PlacementLoop polls GetClick and sends bar clicks to ChooseType and grid clicks to
 * ClickSquare, which keeps the board, the counts in ship_table[2] and the screen in step. A right
 * click runs ValidatePlacement; a refusal returns to the loop with the squares kept, while
 * acceptance goes through PaintFleet to ComputerDeploy and never comes back.
 */
#include "seabattle/placement.h"

#include "menu/mouse_services.h"
#include "platform/machine.h"
#include "seabattle/get_click.h"
#include "seabattle/placement_rules.h"
#include "seabattle/sea_battle.h"
#include "seabattle/sea_screen.h"
#include "seabattle/sea_state.h"
#include "seabattle/ships.h"

namespace seabattle {

namespace {

// The count of `type` on the panel: a blank, then the digit in column 54.
void PrintPlacedCount(platform::Machine& machine, const SeaState& sea, int type) {
  machine.text().Locate(20 - type, 53);
  machine.text().PrintNumber(sea.ship_table[2][type]);
}

void ChooseType(platform::Machine& machine, SeaState& sea, int cell) {
  // The bar runs from type 6 in cell 1 down to type 1 in cell 6; cell 7, DELETE, gives 0.
  sea.current_type = static_cast<int16_t>(7 - cell);
  MouseHide(machine);
  machine.text().Locate(11, 45);
  machine.text().Print("Current Type: ");
  machine.text().Print(kShipCode[sea.current_type]);
  MouseShow(machine);
}

void ClickSquare(platform::Machine& machine, SeaState& sea, int x, int y) {
  int16_t& square = sea.board[kPlayerFleet][x][y];
  int type = sea.current_type;
  if (type == 0) {
    if (square == 0) return machine.speaker().Beep();
    // The type is read before the square is cleared, so the right count goes down; PlotName still
    // sees current_type 0 and prints blanks.
    type = square;
    square = 0;
    --sea.ship_table[2][type];
  } else {
    // Row 1 of ship_table is the limit for a type and row 2 its squares placed so far; an occupied
    // square must be deleted before it can change type.
    if (sea.ship_table[2][type] == sea.ship_table[1][type] || square != 0) {
      return machine.speaker().Beep();
    }
    square = static_cast<int16_t>(type);
    ++sea.ship_table[2][type];
  }
  PlotName(machine, sea, x, y);
  PrintPlacedCount(machine, sea, type);
}

}  // namespace

void PlacementLoop(platform::Machine& machine, SeaState& sea) {
  for (;;) {
    // After a refusal this prompt replaces the error, which ShowMessage has already held for its
    // second.
    sea.message_text =
        "Select & place ships in grid with left button - Press right button when done!";
    ShowMessage(machine, sea);
    if (!sea.pointer_shown) {
      // The reset left the pointer hidden; ShowMessage hides and shows in pairs.
      MouseShow(machine);
      sea.pointer_shown = true;
    }
    for (;;) {
      sea.grid_set = kOwnGridZones;
      sea.grid_last = 9;
      sea.bar_set = kShipBarZones;
      sea.bar_last = 6;
      sea.click_x = 0;
      sea.click_y = 0;
      GetClick(machine, sea);
      if (sea.click_x == sea.right_button_code) break;
      if (sea.click_x == 0 && sea.click_y == 0) continue;
      if (sea.click_y == kBarClickRow) {
        ChooseType(machine, sea, sea.click_x);
      } else {
        ClickSquare(machine, sea, sea.click_x, sea.click_y);
      }
    }
    if (ValidatePlacement(machine, sea)) PaintFleet(machine, sea);
  }
}

bool ValidatePlacement(platform::Machine& machine, SeaState& sea) {
  sea.message_text = "Validating placement...";
  ShowMessage(machine, sea);
  for (int t = 1; t <= kShipTypes; ++t) machine.text().Print(".");
  switch (CheckPlacement(sea.board[kPlayerFleet], sea.ship_table[2])) {
    case PlacementVerdict::kAccepted:
      return true;
    case PlacementVerdict::kIncomplete:
      sea.message_text = "Some ships incomplete - try again";
      break;
    case PlacementVerdict::kNotConsecutive:
      sea.message_text = "Some ships not in consecutive spaces-try again";
      break;
  }
  sea.message_is_error = true;
  ShowMessage(machine, sea);
  return false;
}

void PaintFleet(platform::Machine& machine, SeaState& sea) {
  MouseHide(machine);
  const int w = sea.cell_w, h = sea.cell_h;
  for (int x = 1; x <= 10; ++x) {
    for (int y = 1; y <= 10; ++y) {
      const int type = sea.board[kPlayerFleet][x][y];
      if (type == 0) continue;
      // The box fills a cell just inside its ruled lines. With 8 x 16 characters, square (2, 3)
      // spans x 29..51 and y 120..150.
      const int px = w / 2 + 1 + 3 * w * (x - 1);
      const int py = 2 * h * (y - 1) + 56;
      machine.screen().FilledBox(px, py, px + 3 * w - 2, py + 2 * h - 2, kShipColour[type]);
    }
  }
  ComputerDeploy(machine, sea);
}

}  // namespace seabattle
