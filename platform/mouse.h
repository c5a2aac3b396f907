// The mouse driver behind interrupt 33h.
#pragma once

#include <array>
#include <cstdint>

#include "platform/backend.h"

namespace platform {

class Machine;

// The four registers handed to the driver and back.
struct MouseRegisters {
  int16_t ax = 0, bx = 0, cx = 0, dx = 0;
};

class MouseDriver {
 public:
  explicit MouseDriver(Machine& machine);

  // Raise interrupt 33h with the registers; what the driver returns is written back into
  // them. Functions: 0 reset and detect (AX = -1, BX = 2 with a mouse, AX = 0 without),
  // 1 show, 2 hide, 3 buttons (BX bit 0 left, 1 right, 2 middle) and position (CX, DX),
  // 4 set position, 5 press and 6 release counts of button BX since the last such query,
  // 7 and 8 ranges (limits in either order), 9 pointer shape (hot spot BX, CX; `masks` the
  // 64 bytes: 16 screen-mask words then 16 cursor-mask words, low byte first), 11 motion
  // counters, 15 mickey-to-pixel ratio. A mouse call is one step of the program.
  void Interrupt(MouseRegisters& regs, const uint8_t* masks = nullptr);

  // From the pump: host pointer moves and button presses and releases, counted as they come.
  void TakeEvent(const HostEvent& event);

 private:
  void Publish();  // the pointer overlay of the frame
  Machine& machine_;
  bool present_ = false;
  int show_counter_ = -1;
  int x_ = 320, y_ = 240;
  int min_x_ = 0, max_x_ = 639, min_y_ = 0, max_y_ = 479;
  int buttons_ = 0;
  std::array<int, 3> presses_{}, releases_{};
  std::array<int, 3> press_x_{}, press_y_{}, release_x_{}, release_y_{};
  int motion_x_ = 0, motion_y_ = 0;
  int hot_x_ = 0, hot_y_ = 0;
  std::array<uint16_t, 16> screen_mask_{}, cursor_mask_{};
};

}  // namespace platform
