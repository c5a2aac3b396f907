/*
 * Alternates the scene and its snow without end, both sharing one state that outlives each round.
 */
#include "shows/xmas.h"

#include "shows/xmas_scene.h"
#include "shows/xmas_snow.h"
#include "shows/xmas_state.h"

void KzoXmasMain(platform::Machine& machine) {
  xmas::XmasState state;
  for (;;) {
    xmas::WinterScene(machine, state);
    xmas::SnowLoop(machine, state);
  }
}
