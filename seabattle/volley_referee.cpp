/*
 * Scores a hit for either side by counting down the caller's own counters, and returns early while
 * the ship still floats.
 */
#include "seabattle/volley_referee.h"

#include "seabattle/sea_state.h"
#include "seabattle/ships.h"

namespace seabattle {

bool CountHit(SeaState& sea, int type, int16_t& squares_left, int16_t& ships_afloat) {
  const int ship_class = ShipClass(type);
  ++sea.volley_hits[ship_class];
  if (--squares_left != 0) return false;
  ++sea.volley_sunk[ship_class];
  return --ships_afloat == 0;
}

}  // namespace seabattle
