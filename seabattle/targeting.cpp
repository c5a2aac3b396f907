/*
 * Plays the computer's volley: the score map is rebuilt from past shots and the round links, the
 * best squares are fired at, and random ones follow once no scored square is left. Hits gather in
 * volley_hits and volley_sunk, which NotebookUpdate turns into the links for the next turn.
 */
#include "seabattle/targeting.h"

#include "menu/mouse_services.h"
#include "platform/format.h"
#include "platform/machine.h"
#include "seabattle/delay.h"
#include "seabattle/game_end.h"
#include "seabattle/sea_screen.h"
#include "seabattle/sea_state.h"
#include "seabattle/volley_referee.h"

namespace seabattle {

void ComputerFire(platform::Machine& machine, SeaState& sea, int x, int y) {
  Layer& shots = sea.board[kComputerShots];
  if (shots[x][y] != 0) return;
  MouseHide(machine);
  machine.text().Locate(CellRow(y), OwnCellColumn(x));
  machine.text().PrintUsing("##", {sea.round});
  MouseShow(machine);
  // A nonzero round marks the square as used, so neither RandomShot nor the scoring picks it
  // again.
  shots[x][y] = sea.round;
  const int type = sea.board[kPlayerFleet][x][y];
  if (type != 0 && CountHit(sea, type, sea.ship_table[1][type], sea.player_shots)) {
    GameOver(machine, sea);
  }
}

void RandomShot(platform::Machine& machine, SeaState& sea) {
  const Layer& shots = sea.board[kComputerShots];
  int x = 0, y = 0;
  do {
    x = static_cast<int>(platform::IntegerPart(machine.random().Next() * 10)) + 1;
    y = static_cast<int>(platform::IntegerPart(machine.random().Next() * 10)) + 1;
  } while (shots[x][y] != 0);
  ComputerFire(machine, sea, x, y);
}

void ComputerTurn(platform::Machine& machine, SeaState& sea) {
  // Raised before the scoring, because ScoreColumn skips shots whose round is not below this one;
  // the previous volley now counts.
  ++sea.round;
  // Hides nest: the pointer stays hidden through the turn until the next volley shows it.
  MouseHide(machine);
  sea.message_text = "Thinking...";
  ShowMessage(machine, sea);
  Layer& score = sea.board[kScoreMap];
  for (int x = 1; x <= 10; ++x) {
    for (int y = 1; y <= 10; ++y) score[x][y] = 0;
    machine.text().Print("..");
  }
  for (int x = 1; x <= 10; ++x) {
    Delay(machine, 0.2);
    machine.text().Print(".");
    ScoreColumn(score, sea.board[kComputerShots], sea.round_links, sea.round, x);
  }
  sea.max_score = HighestScore(score);
  sea.volley_hits = {};
  sea.volley_sunk = {};
  ShotScan scan{1, 0, sea.max_score};
  const int volley = sea.computer_shots;
  for (int shot = 0; shot < volley; ++shot) {
    int x = 0, y = 0;
    const bool scored = NextScoredShot(scan, score, x, y);
    sea.max_score = scan.max_score;
    if (scored)
      ComputerFire(machine, sea, x, y);
    else
      RandomShot(machine, sea);
  }
  NotebookUpdate(machine, sea);
}

void NotebookUpdate(platform::Machine& machine, SeaState& sea) {
  // The hits of all classes go in before a sinking is resolved, because the records of the volley
  // that sank the ship must be in the slots to be marked.
  for (int c = 1; c <= 3; ++c) RecordHits(sea.hit_notebook, c, sea.volley_hits[c], sea.round);
  for (int c = 1; c <= 3; ++c) {
    for (int ship = 0; ship < sea.volley_sunk[c]; ++ship) TuneSunkByComputer(machine);
    ResolveSinkings(sea.hit_notebook, c, sea.volley_sunk[c]);
  }
  RebuildRoundLinks(sea.round_links, sea.hit_notebook, sea.round);
  // PlayerVolley adds to these counts without clearing them, so leftovers would show up in the
  // player's report.
  sea.volley_hits = {};
  sea.volley_sunk = {};
}

}  // namespace seabattle
