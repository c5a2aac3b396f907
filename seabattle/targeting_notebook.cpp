/*
 * Keeps a list of hit rounds per ship class, strikes out those a sinking accounts for, and turns
 * the rest into weights and links for the target scores. Each step works on the slots left by the
 * one before: record, resolve, rebuild.
 */
#include "seabattle/targeting_notebook.h"

namespace seabattle {

void RecordHits(HitNotebook& notebook, int ship_class, int hits, int16_t round) {
  auto& slots = notebook.slot[ship_class];
  const int last = 2 * ClassShipSize(ship_class);
  int k = 1;
  for (int hit = 0; hit < hits; ++hit) {
    while (k < last && slots[k] != 0) ++k;
    if (k < last) slots[k] = round;
  }
}

void ResolveSinkings(HitNotebook& notebook, int ship_class, int sunk) {
  if (sunk <= 0) return;
  auto& slots = notebook.slot[ship_class];
  const int size = ClassShipSize(ship_class);
  slots[0] = static_cast<int16_t>(slots[0] + sunk);
  int resolved = 0;
  // Both ships of the class are down, so its whole list is settled.
  if (slots[0] == 2) {
    resolved = 2 * size;
  } else if (slots[size + 1] == 0) {
    // Nothing past the first ship's squares: these records can only be the sunk ship's.
    resolved = size;
  }
  for (int k = 1; k <= resolved; ++k) slots[k] = HitNotebook::kResolvedMark;
}

void RebuildRoundLinks(RoundLinks& links, const HitNotebook& notebook, int round) {
  for (int r = 0; r <= round; ++r) links[r] = {};
  for (int c = 1; c <= 3; ++c) {
    const auto& slots = notebook.slot[c];
    if (slots[1] == 0) continue;
    for (int j = 1; j <= 7; ++j) {
      // Slot L ends the first ship's records and is not joined to the next slot. With class 2
      // holding rounds 4, 4, 6, 7, round 4 gets weight 2 and links to 4 and 6, round 7 gets weight
      // 1, and the 6 in slot 3 gets none.
      if (slots[j] < 1 || j == ClassShipSize(c)) continue;
      auto& row = links[slots[j]];
      ++row[0];
      if (slots[j + 1] < 1) continue;
      for (int column = 1; column <= 4; ++column) {
        if (row[column] == 0) {
          row[column] = slots[j + 1];
          break;
        }
      }
    }
  }
}

}  // namespace seabattle
