/*
 * Wraps the mouse driver's functions: each routine puts a function number in AX, its arguments in
 * the other registers, and goes through MouseCall. MouseReset has to come first, since it finds
 * out whether a driver answers.
 */
#include "menu/mouse_services.h"

#include "platform/machine.h"

void MouseCall(platform::Machine& machine, int16_t& ax, int16_t& bx, int16_t& cx, int16_t& dx,
               const uint8_t* masks) {
  platform::MouseRegisters regs{ax, bx, cx, dx};
  machine.mouse().Interrupt(regs, masks);
  ax = regs.ax;
  bx = regs.bx;
  cx = regs.cx;
  dx = regs.dx;
}

void MouseShow(platform::Machine& machine) {
  int16_t ax = 1, bx = 0, cx = 0, dx = 0;
  MouseCall(machine, ax, bx, cx, dx);
}

void MouseHide(platform::Machine& machine) {
  int16_t ax = 2, bx = 0, cx = 0, dx = 0;
  MouseCall(machine, ax, bx, cx, dx);
}

void MouseStatus(platform::Machine& machine, int16_t& ax, int16_t& buttons, int16_t& x,
                 int16_t& y) {
  ax = 3;
  MouseCall(machine, ax, buttons, x, y);
}

// MouseCall overwrites its arguments, but x and y are copies here, so the caller's values stay.
void MouseSetPos(platform::Machine& machine, int16_t x, int16_t y) {
  int16_t ax = 4, bx = 0;
  MouseCall(machine, ax, bx, x, y);
}

void MouseXRange(platform::Machine& machine, int16_t first, int16_t second) {
  int16_t ax = 7, bx = 0;
  MouseCall(machine, ax, bx, first, second);
}

void MouseYRange(platform::Machine& machine, int16_t first, int16_t second) {
  int16_t ax = 8, bx = 0;
  MouseCall(machine, ax, bx, first, second);
}

// The hot spot travels in BX and CX. The driver reads 64 bytes from the mask, so a shorter string
// would be read past its end.
void SetPointerShape(platform::Machine& machine, int16_t hot_x, int16_t hot_y,
                     const std::string& mask) {
  int16_t ax = 9, dx = 0;
  MouseCall(machine, ax, hot_x, hot_y, dx, reinterpret_cast<const uint8_t*>(mask.data()));
}

void MouseReset(platform::Machine& machine, int16_t& present) {
  int16_t ax = 0, bx = 0, cx = 0, dx = 0;
  MouseCall(machine, ax, bx, cx, dx);
  present = ax;
  if (present == 0) return;
  // At this ratio 60 mickeys move the pointer 80 pixels across but 48 down.
  ax = 15;
  cx = 6;
  dx = 10;
  MouseCall(machine, ax, bx, cx, dx);
}
