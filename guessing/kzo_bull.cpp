/*
 * Sets up screen, F10 trap and random seed, then plays rounds on one BullsState. While GameEnd
 * returns true a new secret follows under the same settings; false leads back to AskSettings.
 */
#include "guessing/kzo_bull.h"

#include "guessing/bulls_game.h"
#include "guessing/bulls_rules.h"
#include "guessing/bulls_state.h"
#include "platform/machine.h"
#include "seabattle/quit_to_menu.h"

void KzoBullMain(platform::Machine& machine) {
  machine.screen().Clear();
  machine.text().SetKeyLabels(false);
  machine.keyboard().ArmTrap(platform::TrapKey::kF10, [&machine] { QuitToMenu(machine); });
  machine.screen().SetMode();
  machine.screen().SetPalette(0, 0x30);
  machine.text().SetColour(14);
  machine.random().Seed(bulls::TimeSeed(machine.clock().TimeText()));
  bulls::BullsState game;
  for (;;) {
    bulls::AskSettings(machine, game);
    bool more;
    do {
      bulls::SecretNumber(machine, game);
      // GuessLoop runs first, as its result is an argument of GameEnd.
      more = bulls::GameEnd(machine, game, bulls::GuessLoop(machine, game));
    } while (more);
  }
}
