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
  //
  // After a reset the pointer is hidden (show counter -1), at (320, 240), the ranges cover the
  // screen, the counts are 0 and the shape is an arrow with its hot spot at (0, 0). A show
  // never takes the counter above 0 (shown); a hide has no lower limit. Without a mouse only
  // function 0 answers; the others leave the registers as they are.
  void Interrupt(MouseRegisters& regs, const uint8_t* masks = nullptr);

  // From the pump: host pointer moves (clamped to the ranges) and button presses and
  // releases, counted as they come, also while the program is not polling.
  void TakeEvent(const HostEvent& event);

 private:
  void Reset(MouseRegisters& regs);
  void Status(MouseRegisters& regs);
  void Counts(MouseRegisters& regs, std::array<int, 3>& counts, const std::array<int, 3>& at_x,
              const std::array<int, 3>& at_y);
  void SetRange(int first, int second, int& min, int& max);
  void SetShape(int hot_x, int hot_y, const uint8_t* masks);
  void Motion(MouseRegisters& regs);
  void Clamp();
  void Publish();  // the pointer overlay of the frame, when it changed

  Machine& machine_;
  bool present_ = false;
  int show_counter_ = -1;
  int x_ = 320, y_ = 240;
  int min_x_ = 0, max_x_ = 639, min_y_ = 0, max_y_ = 479;
  int buttons_ = 0;
  // The status last reported by function 3, to tell a poll that changed nothing.
  int status_x_ = -1, status_y_ = -1, status_buttons_ = -1;
  std::array<int, 3> presses_{}, releases_{};
  std::array<int, 3> press_x_{}, press_y_{}, release_x_{}, release_y_{};
  // Host pointer motion in pixels since the last function 11, and the mickeys per 8 pixels.
  int host_x_ = 320, host_y_ = 240;
  int motion_x_ = 0, motion_y_ = 0;
  int mickeys_x_ = 8, mickeys_y_ = 16;
  int hot_x_ = 0, hot_y_ = 0;
  std::array<uint16_t, 16> screen_mask_{}, cursor_mask_{};
};

}  // namespace platform
