/*
 * Takes the player's shots one click at a time, prints and records each on the target grid, and
 * reports the result by class only. PlayerVolley sets the inputs of GetClick before TakeAim waits
 * on it, and CountHit fills the volley counts that VolleyReport reads. Unless a shot ends the
 * game, hits are announced only after the last one.
 */
#include "seabattle/volley.h"

#include <string>

#include "menu/mouse_services.h"
#include "platform/format.h"
#include "platform/machine.h"
#include "seabattle/click_zones.h"
#include "seabattle/game_end.h"
#include "seabattle/get_click.h"
#include "seabattle/pointers.h"
#include "seabattle/sea_screen.h"
#include "seabattle/sea_state.h"
#include "seabattle/ships.h"
#include "seabattle/volley_referee.h"

namespace seabattle {

namespace {

// Waits for a left click on a target square the player has not fired at; hands it back in
// click_x, click_y.
void TakeAim(platform::Machine& machine, SeaState& sea) {
  for (;;) {
    // Cleared so that the click of the previous shot cannot pass for a new one.
    sea.click_x = 0;
    sea.click_y = 0;
    GetClick(machine, sea);
    // A right press (click_x -1) or a press on no cell uses no shot.
    if (sea.click_x < 1 || sea.click_y < 1 || sea.click_y >= kBarClickRow) continue;
    if (sea.board[kPlayerShots][sea.click_x][sea.click_y] == 0) return;
    machine.speaker().Beep();
  }
}

}  // namespace

void PlayerVolley(platform::Machine& machine, SeaState& sea) {
  platform::Text& text = machine.text();
  sea.message_text = "Round:" + platform::FormatText("##", {sea.round}) + "  ";
  ShowMessage(machine, sea);
  text.Locate(25, 50);
  text.PrintUsing("  You have # shots this round", {sea.player_shots});
  text.NewLine();
  CursorCross(machine, sea);
  MouseShow(machine);
  sea.grid_set = kTargetGridZones;
  sea.grid_last = 9;
  sea.bar_set = kRoundBarZones;
  sea.bar_last = 24;
  const int volley = sea.player_shots;
  for (int shot = 0; shot < volley; ++shot) {
    TakeAim(machine, sea);
    const int x = sea.click_x, y = sea.click_y;
    MouseHide(machine);
    text.Locate(CellRow(y), TargetCellColumn(x));
    text.PrintUsing("##", {sea.round});
    MouseShow(machine);
    sea.board[kPlayerShots][x][y] = sea.round;
    const int type = sea.board[kComputerFleet][x][y];
    // Row 2 and computer_shots are passed by reference: the hit takes a square off the computer's
    // ship, and at 0 the computer's next volley loses a shot.
    if (type != 0 && CountHit(sea, type, sea.ship_table[2][type], sea.computer_shots)) {
      GameOver(machine, sea);
    }
  }
  MouseHide(machine);
  CursorArrow(machine, sea);
  // Shows the round message again, since the report sets no position of its own and prints on from
  // here.
  ShowMessage(machine, sea);
  VolleyReport(machine, sea);
}

void VolleyReport(platform::Machine& machine, SeaState& sea) {
  platform::Text& text = machine.text();
  bool any_hit = false;
  for (int c = 1; c <= 3; ++c) {
    // A sinking shot counts here and among the hits below: an S sunk by two hits in one volley
    // gives "Sunk a S! 2 hit[s] in S! ".
    for (int ship = 0; ship < sea.volley_sunk[c]; ++ship) {
      TuneSunkByPlayer(machine);
      text.Print("Sunk a ");
      text.Print(std::string(1, ClassLetter(c)));
      text.Print("! ");
    }
  }
  for (int c = 1; c <= 3; ++c) {
    if (sea.volley_hits[c] == 0) continue;
    any_hit = true;
    text.PrintUsing("# hit[s] in !! ", {sea.volley_hits[c], std::string(1, ClassLetter(c)), "!"});
  }
  if (!any_hit) text.Print("No hits");
}

}  // namespace seabattle
