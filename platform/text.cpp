// Placeholder until the text work lands.
#include "platform/text.h"

#include "platform/machine.h"

namespace platform {

Text::Text(Machine& machine) : machine_(machine) {}
void Text::Locate(int row, int col) {
  row_ = row;
  col_ = col;
}
void Text::Locate(int row, int col, bool shown) {
  Locate(row, col);
  cursor_shown_ = shown;
}
void Text::ShowCursor(bool shown) { cursor_shown_ = shown; }
void Text::SetColour(int colour) { colour_ = colour; }
void Text::Print(std::string_view) {}
void Text::NewLine() {}
void Text::PrintNumber(double) {}
void Text::PrintUsing(std::string_view, std::initializer_list<FormatItem>) {}
void Text::Spaces(int) {}
void Text::ToColumn(int) {}
void Text::Home() {
  row_ = 1;
  col_ = 1;
  wrap_pending_ = false;
}
void Text::PutChar(unsigned char) {}
std::string Text::ReadBack(int, int, int) const { return {}; }
std::string Text::ReadScreen() const { return {}; }
bool Text::ScreenContains(std::string_view) const { return false; }
const unsigned char* Glyph(unsigned char) {
  static const unsigned char blank[16] = {};
  return blank;
}

}  // namespace platform
