// Placeholder until the drawing work lands.
#include "platform/screen.h"

#include "platform/machine.h"

namespace platform {

Screen::Screen(Machine& machine) : machine_(machine) {}
void Screen::SetMode() {
  std::fill(frame_.pixels(), frame_.pixels() + Frame::kWidth * Frame::kHeight, 0);
  frame_.SetStandardPalette();
  machine_.text().Home();
  machine_.Step();
}
void Screen::Clear() {
  std::fill(frame_.pixels(), frame_.pixels() + Frame::kWidth * Frame::kHeight, 0);
  frame_.Touch();
  machine_.text().Home();
  machine_.Step();
}
void Screen::SetPalette(int attr, int32_t colour) {
  frame_.SetPaletteEntry(attr, colour);
  machine_.Step();
}
void Screen::Pixel(double, double, int) {}
int Screen::Point(int x, int y) const {
  if (x < 0 || y < 0 || x >= Frame::kWidth || y >= Frame::kHeight) return -1;
  return frame_.At(x, y);
}
void Screen::Line(double, double, double, double, int) {}
void Screen::Box(double, double, double, double, int) {}
void Screen::FilledBox(double, double, double, double, int) {}
void Screen::Ellipse(double, double, double, int, double) {}
void Screen::Arc(double, double, double, int, double, double, double) {}
void Screen::Fill(double, double, int, int) {}
Capture Screen::GetImage(int, int, int, int) const { return {}; }
void Screen::PutXor(int, int, const Capture&) {}

}  // namespace platform
