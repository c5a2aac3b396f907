// The menu KZOMENU: its module state and its routines.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "menu/hit_test.h"
#include "menu/pointer_shapes.h"

namespace platform {
class Machine;
}  // namespace platform

// The program list in memory, items 1 to `count` (index 0 unused).
struct MenuItems {
  std::array<std::string, kMaxItems + 1> type, source, description, name;
  int count = 0;
};

// Everything the menu keeps for one run; a fresh start is a fresh value.
struct MenuState {
  std::array<PointerShape, kPointerShapeCount> pointer_shapes;
  int pointer = 0;  // 1-5, the shape in use
  MenuItems items;
};

// Where a step that does not return leaves the menu: the redraw (the screen from the list
// in memory) or the reload (the list file read again, then the redraw).
enum class MenuEntry { kRedraw, kReload };
struct MenuJump {
  MenuEntry to;
};
[[noreturn]] inline void Redraw() {
  throw MenuJump{MenuEntry::kRedraw};
}
[[noreturn]] inline void Reload() {
  throw MenuJump{MenuEntry::kReload};
}

// The program's entry.
void KzoMenuMain(platform::Machine& machine);

// Start-up up to the loading of the list: shapes, screen, mouse, the pointer drawn at random.
void MenuStartUp(platform::Machine& machine, MenuState& state);
// The whole menu screen from the list in memory, then the selection loop.
[[noreturn]] void DrawMenuScreen(platform::Machine& machine, MenuState& state);
// Polls for a click; starts the item clicked, beeps at a click that is no item.
[[noreturn]] void SelectionLoop(platform::Machine& machine, MenuState& state);
// The item number under the pointer at a press, returned after the release; the hover
// highlight follows the pointer meanwhile. A press on the button row goes to its button.
int ItemHitTest(platform::Machine& machine, MenuState& state);
// The button under x; returns only for an x beside the buttons.
void ButtonBarDispatch(platform::Machine& machine, MenuState& state, int x);
// The thank-you screen, then the end of the menu.
[[noreturn]] void ExitMenu(platform::Machine& machine);

// The list file: read (the first-run fill when it holds only its header), add in
// description order, remove an item. A change builds the new list under KZOMENU.TMP and puts
// it in place in one rename; a failure ends the menu with the list as it was.
void LoadMenuList(platform::Machine& machine, MenuItems& items);
void FirstRunFill(platform::Machine& machine);
void InsertSorted(platform::Machine& machine, std::string_view description, std::string_view name,
                  std::string_view type, std::string_view source);
void DeleteByCopy(platform::Machine& machine, int item);

// Starts item n by its program type; the menu ends or starts afresh.
[[noreturn]] void LaunchItem(platform::Machine& machine, const MenuItems& items, int n);

// The three list-editing buttons.
[[noreturn]] void InstallItem(platform::Machine& machine);
[[noreturn]] void InsertItem(platform::Machine& machine);
[[noreturn]] void DeleteItem(platform::Machine& machine, MenuState& state);
// 65 blanks over the question line of the wide box.
void BlankPromptRow(platform::Machine& machine);

// The exploding double-line box centred on (row, col) with its title row, and its tune.
void ZoomBox(platform::Machine& machine, int16_t row, int16_t col, int16_t half_height,
             int16_t half_width);
// With flag "Y": background music and a tone of `freq_hz` lasting `ticks` clock ticks.
void ErrorBeep(platform::Machine& machine, std::string_view flag, int16_t freq_hz, int16_t ticks);
