#include "seabattle/quit_to_menu.h"

#include "platform/machine.h"

void QuitToMenu(platform::Machine& machine) {
  machine.screen().Clear();
  try {
    machine.dos().Run("KZOMENU.EXE");
  } catch (const platform::BasicError&) {
    // Whatever kept the menu from starting, the program ends without a report.
  }
  throw platform::ProgramEnd{0};
}
