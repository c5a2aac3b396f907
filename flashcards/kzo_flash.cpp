/*
 * Sets up the screen, keys and title of the flashcard trainer, then hands over to the main menu
 * for good.
 */
#include "flashcards/kzo_flash.h"

#include "flashcards/flash_state.h"
#include "flashcards/main_menu.h"
#include "flashcards/pause.h"
#include "platform/machine.h"
#include "seabattle/quit_to_menu.h"

void KzoFlashMain(platform::Machine& machine) {
  // Lives as long as the run, so the card set passes from one feature to the next.
  flashcards::FlashState flash;
  machine.screen().SetMode();
  machine.text().SetKeyLabels(false);
  machine.keyboard().ArmTrap(platform::TrapKey::kF10, [&machine] { QuitToMenu(machine); });
  machine.screen().SetPalette(0, 48 * 65536);
  machine.text().SetColour(15);
  machine.text().Locate(15, 26);
  machine.text().Print("F  L  A  S  H  C  A  R  D  S");
  Pause(machine, 3);
  flashcards::MainMenu(machine, flash);
}
