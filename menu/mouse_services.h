// The mouse services of the pack: every mouse access goes through MouseCall, which hands the
// four driver registers over by reference and writes back what the driver returns. The thin
// routines are one driver function each; the waits poll the button state.
#pragma once

#include <cstdint>
#include <string>

namespace platform {
class Machine;
}

// Interrupt 33h with AX, BX, CX, DX; the registers that come back are written into the four
// arguments. `masks` stands for ES:DX of function 9 (the 64 bytes of a pointer shape).
void MouseCall(platform::Machine& machine, int16_t& ax, int16_t& bx, int16_t& cx, int16_t& dx,
               const uint8_t* masks = nullptr);

// Function 1: raises the driver's show counter (never beyond shown).
void MouseShow(platform::Machine& machine);
// Function 2: lowers the show counter.
void MouseHide(platform::Machine& machine);
// Function 3: `ax` is set to 3 first; buttons (bit 0 left, 1 right, 2 middle), x and y in
// pixels come back in the other three.
void MouseStatus(platform::Machine& machine, int16_t& ax, int16_t& buttons, int16_t& x, int16_t& y);
// Function 4: puts the pointer at (x, y).
void MouseSetPos(platform::Machine& machine, int16_t x, int16_t y);
// Functions 7 and 8: the range of the pointer; the smaller limit is the minimum.
void MouseXRange(platform::Machine& machine, int16_t first, int16_t second);
void MouseYRange(platform::Machine& machine, int16_t first, int16_t second);
// Function 9: the graphics pointer takes the hot spot and the 64-byte mask text (16
// screen-mask words, then 16 cursor-mask words, each low byte first).
void SetPointerShape(platform::Machine& machine, int16_t hot_x, int16_t hot_y,
                     const std::string& mask);

// Function 0 (reset and detect); `present` is the AX that comes back, 0 without a driver.
// Only with a driver: function 15 with 6 horizontal and 10 vertical mickeys per 8 pixels.
void MouseReset(platform::Machine& machine, int16_t& present);

// Polls the buttons (at least once) until none is down.
void WaitRelease(platform::Machine& machine);
// Polls the buttons until one is down.
void WaitPress(platform::Machine& machine);
// Polls until a button is down, with the position shown at row 30, column 60 while `flag` is
// "Y"; the key T switches the flag. The flag's last value stays in `flag`.
void WaitPressWithPosition(platform::Machine& machine, std::string& flag, int16_t& buttons,
                           int16_t& x, int16_t& y);
// Waits `seconds` on the seconds-since-midnight clock (a wait that would run past midnight
// starts after it); a button press ends it early, returning once every button is up.
void PauseOrClick(platform::Machine& machine, double seconds);
