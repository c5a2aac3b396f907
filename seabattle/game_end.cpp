/*
 * Closes a finished game: it names the winner, plays the matching tune, uncovers the computer's
 * ships and asks about another game. GameOver builds the screen and hands on to PlayAgain, which
 * leaves either by throwing NewGame up to KzoSeaMain or through QuitToMenu. The result text stays
 * in the shared state, so the question is simply appended to it.
 */
#include "seabattle/game_end.h"

#include "menu/mouse_services.h"
#include "platform/machine.h"
#include "seabattle/click_zones.h"
#include "seabattle/get_click.h"
#include "seabattle/pointers.h"
#include "seabattle/quit_to_menu.h"
#include "seabattle/sea_battle.h"
#include "seabattle/sea_screen.h"
#include "seabattle/sea_state.h"
#include "seabattle/ships.h"

namespace seabattle {

void TuneSunkByPlayer(platform::Machine& machine) {
  machine.speaker().Play(kTuneSunkByPlayer);
}
void TunePlayerWins(platform::Machine& machine) {
  machine.speaker().Play(kTunePlayerWins);
}
void TuneSunkByComputer(platform::Machine& machine) {
  machine.speaker().Play(kTuneSunkByComputer);
}
void TuneComputerWins(platform::Machine& machine) {
  machine.speaker().Play(kTuneComputerWins);
}

void GameOver(platform::Machine& machine, SeaState& sea) {
  if (sea.player_shots == 0) {
    sea.message_text = "Computer wins!";
    ShowMessage(machine, sea);
    TuneComputerWins(machine);
  } else {
    sea.message_text = "Player wins!";
    ShowMessage(machine, sea);
    TunePlayerWins(machine);
    // PlayAgain shows the pointer once, so this branch hides it once first and swaps the shape
    // while it is hidden.
    MouseHide(machine);
    CursorArrow(machine, sea);
  }
  DrawOwnGrid(machine);
  const Layer& fleet = sea.board[kComputerFleet];
  for (int x = 1; x <= 10; ++x) {
    for (int y = 1; y <= 10; ++y) {
      if (fleet[x][y] == 0) continue;
      machine.text().Locate(CellRow(y), OwnCellColumn(x));
      machine.text().Print(kShipCode[fleet[x][y]]);
    }
  }
  DrawYesNoBox(machine);
  sea.message_text += " - Do you wish to play again?";
  ShowMessage(machine, sea);
  PlayAgain(machine, sea);
}

void PlayAgain(platform::Machine& machine, SeaState& sea) {
  MousePressCount(machine);
  MouseShow(machine);
  sea.grid_set = kOwnGridZones;
  sea.grid_last = 9;
  sea.bar_set = kYesNoZones;
  sea.bar_last = 2;
  // A right click leaves click_y at 0 and a grid click gives rows 1..10, so both poll again.
  do {
    sea.click_x = 0;
    sea.click_y = 0;
    GetClick(machine, sea);
  } while (sea.click_y != kBarClickRow || sea.click_x < 1);
  MouseHide(machine);
  if (sea.click_x == 1) throw NewGame{};
  QuitToMenu(machine);
}

}  // namespace seabattle
