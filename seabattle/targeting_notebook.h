// The computer's memory of its hits: the notebook of unexplained hit rounds per ship class,
// and the round links rebuilt from it after every computer volley.
#pragma once

#include <array>
#include <cstdint>

namespace seabattle {

// Per class c = 1..3 (index 0 unused), slots 0..8. Slot 0 counts the class's ships sunk;
// slots 1..2L hold the round of a hit not yet explained by a sinking, 0 when empty, or
// `kResolvedMark` once the hit belonged to a sunk ship (L = c + 1, the class's ship size).
struct HitNotebook {
  static constexpr int16_t kResolvedMark = -1;
  std::array<std::array<int16_t, 9>, 4> slot{};
};

// The last round a game can reach: every round fires at least one new square and the
// player's 18 squares are all hit before the 100 squares are used up.
constexpr int kLastRound = 101;

// Per round: column 0 the weight (records of the round in the notebook), 1..4 its linked
// rounds filled from column 1 upward, 0 = no link.
using RoundLinks = std::array<std::array<int16_t, 5>, kLastRound + 1>;

// The size of each of the two ships of a class.
constexpr int ClassShipSize(int ship_class) {
  return ship_class + 1;
}

// Writes `hits` records of `round` into the first empty slots of the class; a hit that finds
// no empty slot below slot 2L is not recorded (only the class's last hit, which sinks it).
void RecordHits(HitNotebook& notebook, int ship_class, int hits, int16_t round);

// Counts `sunk` (> 0) ships of the class and marks the records that the sinkings explain.
void ResolveSinkings(HitNotebook& notebook, int ship_class, int sunk);

// Rows 0..round cleared, then the weights and links of every record outside slot L.
void RebuildRoundLinks(RoundLinks& links, const HitNotebook& notebook, int round);

}  // namespace seabattle
