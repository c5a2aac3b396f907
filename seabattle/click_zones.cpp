/*
 * Turns the text cell size into pixel bounds for rows and columns, then finds which of them a
 * press falls in. FillClickZones builds the tables once; ClickRow and ClickColumn scan them in
 * order and return the first match.
 */
#include "seabattle/click_zones.h"

namespace seabattle {

namespace {

void SetZone(ClickZones& zones, int set, int i, int left, int right) {
  zones.left[set][i] = static_cast<int16_t>(left);
  zones.right[set][i] = static_cast<int16_t>(right);
}

}  // namespace

ClickZones FillClickZones(int w, int h) {
  ClickZones zones;
  for (int r = 1; r <= 10; ++r) {
    // For h = 16, row 1 has bounds 56 and 87, so y from 57 to 86 matches; row 2 begins at 88, and
    // the pixels 87 and 88 between them match neither.
    zones.top[r] = static_cast<int16_t>(2 * h * r + 24);
    zones.bottom[r] = static_cast<int16_t>(zones.top[r] + 2 * h - 1);
  }
  zones.top[kBarClickRow] = static_cast<int16_t>(26 * h);
  zones.bottom[kBarClickRow] = static_cast<int16_t>(zones.top[kBarClickRow] + 2 * h - 1);
  for (int i = 0; i <= 9; ++i) {
    // Narrower than the own-grid cells: their last three pixels find no column.
    SetZone(zones, kOwnGridZones, i, 3 * w * i + 4, 3 * w * i + 4 + 2 * w + 1);
    // For w = 8 the first zones are 396 to 420 and 420 to 444; a press exactly on 420 falls in
    // neither.
    SetZone(zones, kTargetGridZones, i, 3 * w * i + 396, 3 * w * i + 420);
  }
  for (int i = 0; i <= 3; ++i) SetZone(zones, kPostingZones, i, 3 * w * i + 284, 3 * w * i + 308);
  for (int i = 0; i <= 6; ++i) SetZone(zones, kShipBarZones, i, 9 * w * i + 4, 9 * w * i + 76);
  for (int i = 0; i <= 23; ++i) SetZone(zones, kRoundBarZones, i, 3 * w * i + 4, 3 * w * i + 28);
  SetZone(zones, kRoundBarZones, 24, 580, 639);
  // The ShipBar's first two zones again, not the cells of the Yes/No box.
  for (int i = 0; i <= 1; ++i) SetZone(zones, kYesNoZones, i, 9 * w * i + 4, 9 * w * i + 76);
  return zones;
}

int ClickRow(const ClickZones& zones, int y) {
  for (int r = 1; r <= kBarClickRow; ++r) {
    if (zones.top[r] < y && y < zones.bottom[r]) return r;
  }
  return 0;
}

int ClickColumn(const ClickZones& zones, int set, int last, int x) {
  // `set` must be 1 to 6 and `last` at most 24, since neither is checked against the arrays.
  for (int i = 0; i <= last; ++i) {
    if (zones.left[set][i] < x && x < zones.right[set][i]) return i + 1;
  }
  return 0;
}

}  // namespace seabattle
