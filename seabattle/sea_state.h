// The whole state of the sea battle, one value per run: a new game is a fresh SeaState.
// Every routine of the program takes (platform::Machine&, SeaState&).
//
// The game's road and who holds each stop: StartGame, the placement and PaintFleet (this
// side), whose last step calls ComputerDeploy(machine, sea) (deploy.h), the hand-over to the
// battle: deployment, opening volley, targeting, volleys, posting, game end. PlayAgain's
// "Yes" throws NewGame (sea_battle.h), which KzoSeaMain turns into a fresh start; "No" and
// F10 leave through QuitToMenu.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "seabattle/click_zones.h"
#include "seabattle/targeting_notebook.h"
#include "seabattle/targeting_score.h"

namespace seabattle {

// Board layers, each indexed [x][y] with a margin of 0 around the 10 x 10 grid.
enum BoardLayer : int {
  kPlayerFleet = 1,    // type 1..6 of the player's ship on the square, 0 = water
  kComputerShots = 2,  // round of the computer's shot at the square, 0 = not fired at
  kComputerFleet = 3,  // type of the computer's ship on the square
  kPlayerShots = 4,    // round of the player's shot at the square
  kScoreMap = 5,       // the computer's target score of the square
};

struct SeaState {
  std::array<Layer, 6> board{};  // layer 0 is not used

  // [row][type 1..6]. Row 1: squares of the player's ship not yet hit. Row 2: during
  // placement the squares placed, from then on the computer's ship's squares not yet hit.
  std::array<std::array<int16_t, 7>, 3> ship_table{};

  int16_t round = 0;
  int16_t player_shots = 0;    // the player's ships afloat, the shots of a player volley
  int16_t computer_shots = 0;  // the computer's ships afloat, the shots of a computer volley
  int16_t current_type = 0;    // the type placement clicks put down; 0 = DELETE

  HitNotebook hit_notebook;
  RoundLinks round_links{};
  // Per class 1..3: hits and sinkings of the volley under way.
  std::array<int16_t, 4> volley_hits{}, volley_sunk{};
  int16_t max_score = 0;

  // Row 29's message and whether ShowMessage treats it as an error.
  std::string message_text;
  bool message_is_error = false;
  bool pointer_shown = false;  // placement has shown the pointer once

  // Mouse: the reset's answer (0 = no driver), GetClick's inputs and outputs.
  int16_t mouse_present_code = 0;
  int16_t right_button_code = 0;  // -1 from the start on: ClickX of a right press
  int16_t click_x = 0, click_y = 0;
  int16_t grid_set = 0, grid_last = 0, bar_set = 0, bar_last = 0;
  ClickZones click_zones;

  // The screen geometry SetScreen hands back: cell width and height, screen width and height.
  int16_t cell_w = 0, cell_h = 0, screen_w = 0, screen_h = 0;

  // The round number the posting board writes: two characters, or two blanks after ERASE.
  std::string posting_round;
};

}  // namespace seabattle
