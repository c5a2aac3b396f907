// The pixel tables that a press is matched against: eleven click rows and six sets of
// column zones, all bounds exclusive. Filled from the text cell size at start.
#pragma once

#include <array>
#include <cstdint>

namespace seabattle {

// Zone sets: own grid columns, posting board cells, target grid columns, ShipBar cells,
// RoundBar cells (24 rounds and ERASE), the Yes and No cells.
enum ZoneSet : int {
  kOwnGridZones = 1,
  kPostingZones = 2,
  kTargetGridZones = 3,
  kShipBarZones = 4,
  kRoundBarZones = 5,
  kYesNoZones = 6,
};

// Click row 11 is the bar rows (text rows 27 and 28).
constexpr int kBarClickRow = 11;

struct ClickZones {
  // Index 1..11; entries not filled stay 0 and match no press.
  std::array<int16_t, 12> top{}, bottom{};
  // [set 1..6][zone 0..24].
  std::array<std::array<int16_t, 25>, 7> left{}, right{};
};

// The tables for text cells `w` x `h` pixels.
ClickZones FillClickZones(int w, int h);

// The click row 1..11 whose bounds hold y, 0 for none.
int ClickRow(const ClickZones& zones, int y);
// The zone number (i + 1) of the first zone i = 0..last of `set` whose bounds hold x, 0 for
// none.
int ClickColumn(const ClickZones& zones, int set, int last, int x);

}  // namespace seabattle
