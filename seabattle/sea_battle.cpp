#include "seabattle/sea_battle.h"

#include "seabattle/sea_state.h"
#include "seabattle/start_game.h"

void KzoSeaMain(platform::Machine& machine) {
  for (;;) {
    // A new game starts from the first statement with every variable as at a first start.
    seabattle::SeaState sea;
    try {
      seabattle::StartGame(machine, sea);
    } catch (const seabattle::NewGame&) {
    }
  }
}
