// The computer's score map: where its next volley aims, from the squares it fired at and
// the round links of its notebook. Pure rules over board layers.
#pragma once

#include <array>
#include <cstdint>

#include "seabattle/targeting_notebook.h"

namespace seabattle {

// One board layer indexed [x][y], 0..11: x the column, y the row, 1..10 on the grid; the
// margin (0 and 11) is never fired at, and a score written there is never read.
using Layer = std::array<std::array<int16_t, 12>, 12>;

struct Square {
  int x = 0, y = 0;
  bool operator==(const Square&) const = default;
};

struct GridStep {
  int dx, dy;
};
// The eight neighbours in the order they are scored: up, then clockwise.
inline constexpr std::array<GridStep, 8> kScanDirections = {
    {{0, -1}, {1, -1}, {1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}}};

constexpr bool OnGrid(int x, int y) {
  return x >= 1 && x <= 10 && y >= 1 && y <= 10;
}

// Line scores around the square (x, y) towards shots of the linked round `linked_round`
// in direction (dx, dy): 3 for the square that would continue or fill a line, and 3 for
// the square behind (x, y), each only when not fired at.
void LineScore(Layer& score, const Layer& shots, int x, int y, int16_t linked_round, int dx,
               int dy);

// Scores the squares around every shot of column x from an earlier round with a weight:
// the weight on each neighbour not fired at, and line scores towards its linked rounds.
void ScoreColumn(Layer& score, const Layer& shots, const RoundLinks& links, int round, int x);

// The highest score of the 100 grid squares (0 when none is above 0).
int16_t HighestScore(const Layer& score);

// The shot search of one volley: a scan position carried from shot to shot, and the score
// level looked for.
struct ShotScan {
  int x = 1, y = 0;
  int16_t max_score = 0;
};

// The next square of the volley, best score first, equal scores column by column from the
// left and each column from the top. False when the shot is to be a random one.
bool NextScoredShot(ShotScan& scan, const Layer& score, int& x, int& y);

}  // namespace seabattle
