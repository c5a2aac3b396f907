// A program for the menu's real-window tests, never part of the pack: it stands for a pack
// program started from the menu. It shows a red screen, goes back to the menu on F10 and
// ends on q.
#include "platform/machine.h"
#include "platform/sdl/sdl_main.h"
#include "seabattle/quit_to_menu.h"

namespace {

void TestProgramMain(platform::Machine& m) {
  m.keyboard().ArmTrap(platform::TrapKey::kF10, [&m] { QuitToMenu(m); });
  m.screen().SetMode();
  m.screen().SetPalette(0, 0x00002A);
  m.text().Locate(15, 34);
  m.text().Print("TEST PROGRAM");
  // A polling loop, so that the trap runs between its steps.
  for (;;) {
    if (m.keyboard().Inkey() == "q") throw platform::ProgramEnd{0};
  }
}

}  // namespace

int main() {
  return platform::RunWithSdl("TESTPROG", TestProgramMain);
}
