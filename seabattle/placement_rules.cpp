#include "seabattle/placement_rules.h"

#include <string>

#include "platform/errors.h"
#include "seabattle/ships.h"

namespace seabattle {

namespace {

// Right, down, down-right, up-right: the first square found is the left or top end.
constexpr std::array<GridStep, 4> kLineDirections = {{{1, 0}, {0, 1}, {1, 1}, {1, -1}}};

}  // namespace

bool ShipInLine(const Layer& fleet, int type, int length) {
  for (int x = 1; x <= 10; ++x) {
    for (int y = 1; y <= 10; ++y) {
      if (fleet[x][y] != type) continue;
      for (GridStep d : kLineDirections) {
        // A step runs at most one square into the margin, which always reads 0.
        if (fleet[x + d.dx][y + d.dy] != type) continue;
        for (int k = 2; k < length; ++k) {
          if (fleet[x + k * d.dx][y + k * d.dy] != type) return false;
        }
        return true;
      }
      return false;
    }
  }
  throw platform::ProgramStop{"no square of ship type " + std::to_string(type)};
}

PlacementVerdict CheckPlacement(const Layer& fleet, const std::array<int16_t, 7>& placed) {
  int total = 0;
  for (int t = 1; t <= kShipTypes; ++t) total += placed[t];
  if (total != kFleetSquares) return PlacementVerdict::kIncomplete;
  for (int t = 1; t <= kShipTypes; ++t) {
    if (!ShipInLine(fleet, t, kShipSize[t])) return PlacementVerdict::kNotConsecutive;
  }
  return PlacementVerdict::kAccepted;
}

}  // namespace seabattle
