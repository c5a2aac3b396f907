#include "shows/flower.h"

#include "platform/machine.h"
#include "seabattle/delay.h"
#include "seabattle/quit_to_menu.h"
#include "shows/flower_palette.h"
#include "shows/flower_rose.h"
#include "shows/flower_state.h"

namespace flower {

namespace {

// Each entry is set on its own, so a set may show half applied for a moment.
void ApplySet(platform::Screen& screen, const PaletteSet& set) {
  for (int16_t attr = 0; attr <= 15; ++attr) screen.SetPalette(attr, set[attr]);
}

}  // namespace

void FlowerShow(platform::Machine& machine, FlowerState& state) {
  platform::Screen& screen = machine.screen();
  screen.Clear();
  machine.text().SetKeyLabels(false);
  machine.keyboard().ArmTrap(platform::TrapKey::kF10, [&machine] { QuitToMenu(machine); });
  machine.text().Locate(1, 1, false);
  screen.SetMode();
  ApplySet(screen, kPaletteSets[0]);
  state.rose_colour = 2;
  screen.Clear();
  // Three passes a pixel apart; the middle one starts an attribute lower.
  auto pass = [&](float x, float y) {
    state.x = x;
    state.y = y;
    DrawRose(machine, state);
  };
  pass(322, 242);
  state.rose_colour = 1;
  pass(321, 241);
  state.rose_colour = 2;
  pass(320, 240);
}

void CyclePalette(platform::Machine& machine) {
  for (int16_t rotation = 1; rotation <= 1000; ++rotation) {
    for (const PaletteSet& set : kPaletteSets) {
      ApplySet(machine.screen(), set);
      Delay(machine, 0.2);
    }
  }
}

}  // namespace flower

void KzoFlowrMain(platform::Machine& machine) {
  flower::FlowerState state;
  for (;;) {
    flower::FlowerShow(machine, state);
    flower::CyclePalette(machine);
  }
}
