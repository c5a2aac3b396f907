/*
 * Answers a program's numbered mouse calls from state that the event pump keeps up to date between
 * them. Events reach TakeEvent whether or not the program is asking, and Interrupt reads or
 * changes the same position, buttons, counts and shape. Both sides pass visible changes through
 * Publish, which writes the pointer into the screen's frame. Until a reset has found a mouse, the
 * calls that would change or report this state leave the registers alone.
 */
#include "platform/mouse.h"

#include <algorithm>

#include "platform/machine.h"

namespace platform {

namespace {

// The shape a reset gives: an arrow pointing up and left, its tip the hot spot.
constexpr std::array<uint16_t, 16> kArrowScreenMask = {
    0x3FFF, 0x1FFF, 0x0FFF, 0x07FF, 0x03FF, 0x01FF, 0x00FF, 0x007F,
    0x3F00, 0x001F, 0x01FF, 0x10FF, 0x30FF, 0xF87F, 0xF87F, 0xFC3F};
constexpr std::array<uint16_t, 16> kArrowCursorMask = {
    0x0000, 0x4000, 0x6000, 0x7000, 0x7800, 0x7C00, 0x7E00, 0x7F00,
    0x7F80, 0x78C0, 0x7C00, 0x4600, 0x0600, 0x0300, 0x0300, 0x0180};

bool SamePointer(const Frame::Pointer& a, const Frame::Pointer& b) {
  return a.visible == b.visible && a.x == b.x && a.y == b.y && a.hot_x == b.hot_x &&
         a.hot_y == b.hot_y && a.screen_mask == b.screen_mask && a.cursor_mask == b.cursor_mask;
}

}  // namespace

MouseDriver::MouseDriver(Machine& machine) : machine_(machine) {}

void MouseDriver::Interrupt(MouseRegisters& regs, const uint8_t* masks) {
  // Functions 3, 5 and 6 return early because they end in Poll, which pumps events and runs traps
  // itself; going on to Step would count one call as two steps.
  if (regs.ax == 3) return Status(regs);
  if (regs.ax == 0) {
    Reset(regs);
  } else if (present_) {
    switch (regs.ax) {
      case 1:
        // Hides nest: from 0, two hides give -2, and one show then gives -1, still hidden. Shows
        // do not pile up past 0, so a single hide after many of them still hides.
        show_counter_ = std::min(show_counter_ + 1, 0);
        break;
      case 2:
        --show_counter_;
        break;
      case 4:
        x_ = regs.cx;
        y_ = regs.dx;
        Clamp();
        // Host moves carry absolute positions, so without the warp the next one would pull the
        // pointer back to around its old place.
        machine_.backend().WarpPointer(x_, y_);
        break;
      case 5:
        return Counts(regs, presses_, press_x_, press_y_);
      case 6:
        return Counts(regs, releases_, release_x_, release_y_);
      case 7:
        SetRange(regs.cx, regs.dx, min_x_, max_x_);
        break;
      case 8:
        SetRange(regs.cx, regs.dx, min_y_, max_y_);
        break;
      case 9:
        SetShape(regs.bx, regs.cx, masks);
        break;
      case 11:
        Motion(regs);
        break;
      case 15:
        // Kept for function 11 only: the host pointer moves the pointer 1:1 in pixels.
        if (regs.cx > 0) mickeys_x_ = regs.cx;
        if (regs.dx > 0) mickeys_y_ = regs.dx;
        break;
      default:
        break;
    }
    Publish();
  }
  machine_.Step();
}

void MouseDriver::Reset(MouseRegisters& regs) {
  present_ = machine_.backend().HasMouse();
  if (!present_) {
    regs.ax = 0;
    return;
  }
  regs.ax = -1;
  regs.bx = 2;
  show_counter_ = -1;
  min_x_ = 0;
  max_x_ = Frame::kWidth - 1;
  min_y_ = 0;
  max_y_ = Frame::kHeight - 1;
  x_ = Frame::kWidth / 2;
  y_ = Frame::kHeight / 2;
  presses_ = {};
  releases_ = {};
  press_x_ = press_y_ = release_x_ = release_y_ = {};
  motion_x_ = motion_y_ = 0;
  mickeys_x_ = 8;
  mickeys_y_ = 16;
  hot_x_ = hot_y_ = 0;
  screen_mask_ = kArrowScreenMask;
  cursor_mask_ = kArrowCursorMask;
  machine_.backend().WarpPointer(x_, y_);
  Publish();
}

// A polling step even without a mouse, so that a loop waiting on it gives the processor away.
void MouseDriver::Status(MouseRegisters& regs) {
  if (!present_) return machine_.Poll(PollSource::kMouse, false);
  // Compared before Poll takes in events, so this tells whether earlier pumps changed anything
  // since the last report.
  const bool changed = x_ != status_x_ || y_ != status_y_ || buttons_ != status_buttons_;
  // The events first, then the answer: what the program draws in answer to a move then goes
  // out in the same frame as the pointer's move.
  machine_.Poll(PollSource::kMouse, changed);
  regs.bx = static_cast<int16_t>(buttons_);
  regs.cx = static_cast<int16_t>(x_);
  regs.dx = static_cast<int16_t>(y_);
  status_x_ = x_;
  status_y_ = y_;
  status_buttons_ = buttons_;
}

void MouseDriver::Counts(MouseRegisters& regs, std::array<int, 3>& counts,
                         const std::array<int, 3>& at_x, const std::array<int, 3>& at_y) {
  int b = regs.bx;
  regs.ax = static_cast<int16_t>(buttons_);
  // An unknown button gets a count of 0, with CX and DX left as they came in.
  if (b < 0 || b > 2) {
    regs.bx = 0;
  } else {
    regs.bx = static_cast<int16_t>(std::min(counts[b], 0x7FFF));
    regs.cx = static_cast<int16_t>(at_x[b]);
    regs.dx = static_cast<int16_t>(at_y[b]);
    // Cleared before Poll below pumps events, so a press arriving there is kept for the next
    // query.
    counts[b] = 0;
  }
  // A loop on the counts is a busy wait: nothing counted gives the processor away.
  machine_.Poll(PollSource::kMouse, regs.bx != 0);
}

void MouseDriver::SetRange(int first, int second, int& min, int& max) {
  // Sorting the limits keeps min no greater than max, which std::clamp requires: 600 and 100 give
  // 100 to 600.
  min = std::min(first, second);
  max = std::max(first, second);
  Clamp();
}

void MouseDriver::SetShape(int hot_x, int hot_y, const uint8_t* masks) {
  hot_x_ = hot_x;
  hot_y_ = hot_y;
  // Without masks the hot spot still changes and the previous shape stays.
  if (!masks) return;
  for (int i = 0; i < 16; ++i) {
    screen_mask_[i] = static_cast<uint16_t>(masks[2 * i] | masks[2 * i + 1] << 8);
    cursor_mask_[i] = static_cast<uint16_t>(masks[32 + 2 * i] | masks[32 + 2 * i + 1] << 8);
  }
}

void MouseDriver::Motion(MouseRegisters& regs) {
  // At 16 mickeys per 8 pixels, 10 pixels read as 20. The division drops any fraction, and
  // clearing the counters means it is not carried over.
  regs.cx = static_cast<int16_t>(motion_x_ * mickeys_x_ / 8);
  regs.dx = static_cast<int16_t>(motion_y_ * mickeys_y_ / 8);
  motion_x_ = motion_y_ = 0;
}

void MouseDriver::Clamp() {
  x_ = std::clamp(x_, min_x_, max_x_);
  y_ = std::clamp(y_, min_y_, max_y_);
}

void MouseDriver::TakeEvent(const HostEvent& event) {
  int bit = 1 << static_cast<int>(event.button);
  int b = static_cast<int>(event.button);
  switch (event.kind) {
    case HostEvent::Kind::kPointerMove:
      // Motion is taken from unclamped host positions, so it keeps counting at the edge of a
      // range: with a right limit of 635, a move from 630 to 650 adds 20 while x_ stops at 635.
      motion_x_ += event.x - host_x_;
      motion_y_ += event.y - host_y_;
      host_x_ = event.x;
      host_y_ = event.y;
      x_ = event.x;
      y_ = event.y;
      Clamp();
      break;
    case HostEvent::Kind::kButtonDown:
      buttons_ |= bit;
      ++presses_[b];
      // The clamped pointer position is recorded, so a press is reported inside the ranges even
      // when the host pointer is outside them.
      press_x_[b] = x_;
      press_y_[b] = y_;
      break;
    case HostEvent::Kind::kButtonUp:
      buttons_ &= ~bit;
      ++releases_[b];
      release_x_[b] = x_;
      release_y_[b] = y_;
      break;
    default:
      return;
  }
  Publish();
}

void MouseDriver::Publish() {
  Frame::Pointer p;
  p.visible = present_ && show_counter_ == 0;
  p.x = x_;
  p.y = y_;
  p.hot_x = hot_x_;
  p.hot_y = hot_y_;
  p.screen_mask = screen_mask_;
  p.cursor_mask = cursor_mask_;
  Frame& frame = machine_.screen().frame();
  // Setting an identical pointer is skipped so that a call without visible effect does not pass
  // for drawing, which would end the quiet run Poll counts.
  if (!SamePointer(p, frame.pointer())) frame.SetPointer(p);
}

}  // namespace platform
