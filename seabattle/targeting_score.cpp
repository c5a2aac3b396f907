/*
 * Rates the squares around earlier shots and hands them out in falling order of score. It works by
 * round, not by hit: the notebook keeps no squares, so all shots of a round with a weight are
 * scored alike. ScoreColumn fills the map, calling LineScore for linked rounds, before
 * NextScoredShot reads it.
 */
#include "seabattle/targeting_score.h"

#include <algorithm>

namespace seabattle {

namespace {

void AddIfNotFired(Layer& score, const Layer& shots, int x, int y, int points) {
  if (shots[x][y] == 0) score[x][y] = static_cast<int16_t>(score[x][y] + points);
}

}  // namespace

void LineScore(Layer& score, const Layer& shots, int x, int y, int16_t linked_round, int dx,
               int dy) {
  const int x1 = x + dx, y1 = y + dy;
  if (!OnGrid(x1, y1)) return;
  const int x2 = x1 + dx, y2 = y1 + dy;
  const int xm = x - dx, ym = y - dy;
  // For a shot at (4, 5) and direction (1, 0), a linked shot at (5, 5) gives 3 to (6, 5) and (3,
  // 5); one at (6, 5) instead gives 3 to the gap (5, 5) and to (3, 5).
  if (shots[x1][y1] == linked_round) {
    AddIfNotFired(score, shots, x2, y2, 3);
  } else if (shots[x2][y2] == linked_round) {
    AddIfNotFired(score, shots, x1, y1, 3);
  } else {
    return;
  }
  AddIfNotFired(score, shots, xm, ym, 3);
}

void ScoreColumn(Layer& score, const Layer& shots, const RoundLinks& links, int round, int x) {
  for (int y = 1; y <= 10; ++y) {
    const int k = shots[x][y];
    if (k < 1 || k >= round) continue;
    const auto& row = links[k];
    const int weight = row[0];
    if (weight == 0) continue;
    for (const GridStep& d : kScanDirections)
      AddIfNotFired(score, shots, x + d.dx, y + d.dy, weight);
    if (row[1] == 0) continue;
    for (int column = 1; column <= 4; ++column) {
      if (row[column] == 0) continue;
      for (const GridStep& d : kScanDirections)
        LineScore(score, shots, x, y, row[column], d.dx, d.dy);
    }
  }
}

int16_t HighestScore(const Layer& score) {
  int16_t best = 0;
  for (int x = 1; x <= 10; ++x)
    for (int y = 1; y <= 10; ++y) best = std::max(best, score[x][y]);
  return best;
}

bool NextScoredShot(ShotScan& scan, const Layer& score, int& x, int& y) {
  for (;;) {
    if (scan.max_score == 0) return false;
    // The step comes before the test, so the search resumes just past the last square returned and
    // cannot hand it out twice in a volley.
    if (++scan.y > 10) {
      scan.y = 1;
      if (++scan.x > 10) {
        scan.x = 1;
        scan.y = 0;
        --scan.max_score;
        continue;
      }
    }
    if (score[scan.x][scan.y] == scan.max_score) {
      x = scan.x;
      y = scan.y;
      return true;
    }
  }
}

}  // namespace seabattle
