/*
 * Draws the list and turns mouse polling into a launch, a beep or a button action. DrawMenuScreen
 * ends in SelectionLoop, which asks ItemHitTest for a number until one names an item. A press on
 * the button row is dispatched from inside the hit test, and the button routines leave by
 * exception or by ending the menu. The driver counts shows and hides, so ItemHitTest pairs them
 * before it returns, and the button routines hide the pointer themselves.
 */
#include "menu/kzo_menu.h"
#include "menu/mouse_services.h"
#include "platform/machine.h"

namespace {

// The text field spans both backslashes and the blanks between them.
constexpr std::string_view kItemFormat26 = "### = \\                        \\";
constexpr std::string_view kItemFormat30 = "### = \\                            \\";

// Prints in the current colour, so callers set it first.
void PrintItem(platform::Machine& machine, const MenuItems& items, int item,
               std::string_view format) {
  ItemPlace place = ItemPlaceOf(item);
  machine.text().Locate(place.row, place.col);
  machine.text().PrintUsing(format, {item, items.description[item]});
}

void ButtonBar(platform::Machine& machine) {
  platform::Screen& screen = machine.screen();
  screen.Box(75, 406, 555, 438, 16);
  machine.text().Locate(27, 11);
  machine.text().PrintLine("    INSTALL        INSERT         DELETE          EXIT");
  for (int x : {195, 315, 435}) screen.Line(x, 407, x, 437, 14);
}

}  // namespace

void DrawMenuScreen(platform::Machine& machine, MenuState& state) {
  platform::Text& text = machine.text();
  machine.screen().Clear();
  text.SetColour(14);
  text.Locate(2, 29);
  text.Print("Z A R V O N T I Q U E");
  text.Locate(3, 16);
  text.Print("_____USE THE MOUSE TO SELECT THE DESIRED PROGRAM____");
  text.SetColour(15);
  for (int i = 1; i <= state.items.count; ++i) PrintItem(machine, state.items, i, kItemFormat26);
  text.SetColour(14);
  ButtonBar(machine);
  SelectionLoop(machine, state);
}

void SelectionLoop(platform::Machine& machine, MenuState& state) {
  for (;;) {
    int n = ItemHitTest(machine, state);
    // LaunchItem does not return, so the beep is reached only for a miss.
    if (n >= 1 && n <= state.items.count) LaunchItem(machine, state.items, n);
    machine.speaker().Beep();
  }
}

int ItemHitTest(platform::Machine& machine, MenuState& state) {
  platform::Text& text = machine.text();
  const MenuItems& items = state.items;
  text.SetColour(11);
  MouseShow(machine);
  // With no previous column, the first pass has no old item to restore.
  int previous_base = kNoColumn, previous_row = 10;
  for (;;) {
    int16_t ax = 0, buttons = 0, x = 0, y = 0;
    MouseStatus(machine, ax, buttons, x, y);
    if (y > 405 && buttons != 0) {
      WaitRelease(machine);
      // If x misses the buttons, control comes back here with the same press: the row is kNoRow,
      // so the number returned below names no item.
      ButtonBarDispatch(machine, state, x);
    }
    int base = ItemColumnBase(x), row = ItemRow(y);
    // Either sentinel makes n at least 99, above the 40 possible items, so one upper bound rejects
    // both kinds of miss.
    int n = base + row;
    if (base != previous_base || row != previous_row) {
      text.SetColour(15);
      int m = previous_base + previous_row;
      if (previous_base != kNoColumn && m <= items.count) {
        // The driver puts back the pixels it saved under the pointer, so text printed beneath a
        // visible pointer would be spoilt.
        MouseHide(machine);
        PrintItem(machine, items, m, kItemFormat30);
        MouseShow(machine);
      }
      text.SetColour(11);
      if (base != kNoColumn && n <= items.count) {
        MouseHide(machine);
        PrintItem(machine, items, n, kItemFormat26);
        MouseShow(machine);
      }
      previous_base = base;
      previous_row = row;
    }
    if (buttons != 0) {
      // Without this wait the next poll would take the same press as another click.
      WaitRelease(machine);
      MouseHide(machine);
      return n;
    }
  }
}

void ButtonBarDispatch(platform::Machine& machine, MenuState& state, int x) {
  if (x >= 75 && x <= 194) InstallItem(machine);
  if (x >= 195 && x <= 314) InsertItem(machine);
  if (x >= 315 && x <= 434) DeleteItem(machine, state);
  if (x >= 435 && x <= 554) ExitMenu(machine);
}

void ExitMenu(platform::Machine& machine) {
  MouseHide(machine);
  machine.screen().Clear();
  machine.text().Locate(15, 23);
  machine.text().Print("Thank You for using the ZARVONTIQUE");
  PauseOrClick(machine, 3);
  // KzoMenuMain catches only MenuJump, so this exception leaves its loop.
  throw platform::ProgramEnd{0};
}
