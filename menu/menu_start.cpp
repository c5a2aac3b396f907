#include "menu/kzo_menu.h"
#include "menu/mouse_services.h"
#include "platform/machine.h"

namespace {

// Without a driver the menu can be neither used nor left: say so and end.
[[noreturn]] void NoMouse(platform::Machine& machine) {
  machine.text().Locate(15, 15);
  machine.text().Print("KZOMENU needs a mouse, and no mouse driver answered.");
  machine.clock().Sleep(5);
  throw platform::ProgramEnd{0};
}

// Shape 1 comes up half as often as each other one: p = r * 6 + 1 rounded, drawn again
// until it lies in 1 to 5.
int PickPointer(platform::Random& random) {
  int p = 0;
  do {
    p = static_cast<int>(platform::RoundHalfEven(random.Next() * 6 + 1));
  } while (p < 1 || p > kPointerShapeCount);
  return p;
}

}  // namespace

void MenuStartUp(platform::Machine& machine, MenuState& state) {
  for (int i = 0; i < kPointerShapeCount; ++i) state.pointer_shapes[i] = ReadPointerShape(i);
  machine.screen().Clear();
  machine.screen().SetMode();
  machine.screen().SetPalette(0, 0x300000);
  int16_t present = 0;
  MouseReset(machine, present);
  if (present == 0) NoMouse(machine);
  machine.text().SetKeyLabels(false);
  machine.random().Seed(machine.clock().Timer());
  state.pointer = PickPointer(machine.random());
  MouseXRange(machine, 0, 639);
  MouseYRange(machine, 439, 0);
  const PointerShape& shape = state.pointer_shapes[state.pointer - 1];
  SetPointerShape(machine, shape.hot_x, shape.hot_y, shape.mask);
  machine.text().ShowCursor(false);
}

void KzoMenuMain(platform::Machine& machine) {
  MenuState state;
  MenuStartUp(machine, state);
  MenuEntry entry = MenuEntry::kReload;
  for (;;) {
    try {
      if (entry == MenuEntry::kReload) LoadMenuList(machine, state.items);
      DrawMenuScreen(machine, state);
    } catch (const MenuJump& jump) {
      entry = jump.to;
    }
  }
}
