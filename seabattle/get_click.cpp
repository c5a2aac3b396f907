#include "seabattle/get_click.h"

#include "menu/mouse_services.h"
#include "seabattle/sea_state.h"

namespace seabattle {

namespace {

// Driver function 5 or 6 for the left button: the count it answers in BX.
int16_t LeftButtonCount(platform::Machine& machine, int16_t function) {
  int16_t ax = function, bx = 0, cx = 0, dx = 0;
  MouseCall(machine, ax, bx, cx, dx);
  return bx;
}

}  // namespace

void MousePressCount(platform::Machine& machine) {
  LeftButtonCount(machine, 5);
}

int MouseReleaseCount(platform::Machine& machine) {
  return LeftButtonCount(machine, 6);
}

void GetClick(platform::Machine& machine, SeaState& sea) {
  int16_t ax = 0, buttons = 0, x = 0, y = 0;
  MouseStatus(machine, ax, buttons, x, y);
  if ((buttons & 3) == 0) return;
  if ((buttons & 2) != 0) {
    sea.click_x = sea.right_button_code;
    return;
  }
  const int row = ClickRow(sea.click_zones, y);
  if (row != 0) {
    sea.click_y = static_cast<int16_t>(row);
    const bool bar = row == kBarClickRow;
    const int zone = ClickColumn(sea.click_zones, bar ? sea.bar_set : sea.grid_set,
                                 bar ? sea.bar_last : sea.grid_last, x);
    sea.click_x = static_cast<int16_t>(zone);
    if (zone == 0) sea.click_y = 0;
  }
  // A release counted while nobody polled ends this wait at once, the button still down.
  while (MouseReleaseCount(machine) == 0) {
  }
}

}  // namespace seabattle
