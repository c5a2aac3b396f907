/*
 * Draws characters as pixel cells directly into the machine's frame and tracks a cursor whose wrap
 * after the last column is deferred. Text goes from Print through PrintItem, which decides whether
 * to start a new row, to PutChar, which draws one cell and advances. Printing calls finish by
 * touching the frame, publishing the cursor and taking one machine step, so a whole string costs a
 * single step.
 */
#include "platform/text.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "platform/machine.h"

namespace platform {

extern const unsigned char kFont8x16[256 * 16];

namespace {

constexpr int kW = Frame::kWidth;
constexpr int kCellWidth = 8, kCellHeight = 16;

// Each glyph row byte as eight pixel bytes of 0xFF (bit set) or 0x00, leftmost first in
// memory, so that a cell row is one 8-byte store.
std::array<uint64_t, 256> MakeRowMasks() {
  std::array<uint64_t, 256> masks{};
  for (int b = 0; b < 256; ++b) {
    unsigned char bytes[8];
    for (int i = 0; i < 8; ++i) bytes[i] = (b >> (7 - i)) & 1 ? 0xFF : 0x00;
    // Copied as bytes, not built by shifts, so the leftmost pixel has the lowest address on either
    // byte order: 0x80 gives FF followed by seven zeros.
    std::memcpy(&masks[b], bytes, 8);
  }
  return masks;
}
const std::array<uint64_t, 256> kRowMasks = MakeRowMasks();

void DrawCell(Frame& frame, int row, int col, unsigned char c, uint8_t attr) {
  // The product repeats attr in all eight bytes; the mask then keeps it on glyph pixels and leaves
  // 0 elsewhere, which makes the cell opaque.
  const uint64_t colour = attr * 0x0101010101010101ull;
  const unsigned char* glyph = Glyph(c);
  // Row and column count from 1 and are not checked here, so the caller must keep them inside the
  // grid.
  uint8_t* cell = frame.pixels() + (row - 1) * kCellHeight * kW + (col - 1) * kCellWidth;
  for (int i = 0; i < kCellHeight; ++i) {
    const uint64_t v = kRowMasks[glyph[i]] & colour;
    std::memcpy(cell + i * kW, &v, 8);
  }
}

}  // namespace

const unsigned char* Glyph(unsigned char c) {
  return kFont8x16 + c * 16;
}

Text::Text(Machine& machine) : machine_(machine) {}

void Text::Locate(int row, int col) {
  row_ = std::clamp(row, 1, kRows);
  col_ = std::clamp(col, 1, kColumns);
  // Without this the next character would first move to another row instead of landing on the
  // chosen cell.
  wrap_pending_ = false;
  PublishCursor();
  machine_.Step();
}

void Text::Locate(int row, int col, bool shown) {
  // Set first, so the other Locate publishes visibility and position together in one step.
  cursor_shown_ = shown;
  Locate(row, col);
}

void Text::ShowCursor(bool shown) {
  cursor_shown_ = shown;
  PublishCursor();
  machine_.Step();
}

void Text::SetWaitingForInput(bool waiting) {
  waiting_ = waiting;
  PublishCursor();
}

void Text::SetColour(int colour) {
  colour_ = colour;
  PublishCursor();
  machine_.Step();
}

void Text::Home() {
  row_ = 1;
  col_ = 1;
  wrap_pending_ = false;
  PublishCursor();
}

void Text::PublishCursor() {
  const Frame::Cursor cursor{cursor_shown_ && waiting_, row_, col_, Frame::DrawnAttribute(colour_)};
  Frame& frame = machine_.screen().frame();
  if (!(frame.cursor() == cursor)) frame.SetCursor(cursor);
}

void Text::Scroll() {
  Frame& frame = machine_.screen().frame();
  constexpr size_t kRowBytes = static_cast<size_t>(kCellHeight) * kW;
  constexpr size_t kAll = static_cast<size_t>(Frame::kHeight) * kW;
  // Source and destination overlap, which memmove allows and memcpy does not.
  std::memmove(frame.pixels(), frame.pixels() + kRowBytes, kAll - kRowBytes);
  std::memset(frame.pixels() + kAll - kRowBytes, 0, kRowBytes);
}

void Text::LineEnd() {
  wrap_pending_ = false;
  col_ = 1;
  if (row_ == kRows)
    Scroll();
  else
    ++row_;
}

void Text::PutChar(unsigned char c) {
  // The wrap is made only now, so filling the last cell of row 30 does not scroll until another
  // character follows.
  if (wrap_pending_) LineEnd();
  DrawCell(machine_.screen().frame(), row_, col_, c, Frame::DrawnAttribute(colour_));
  if (col_ == kColumns)
    wrap_pending_ = true;
  else
    ++col_;
}

void Text::PrintItem(std::string_view item) {
  // At column 75 there is room for 6: an item of 6 stays, one of 7 moves down. The test for col_ >
  // 1 keeps an overlong item at column 1 from leaving an empty row above it.
  const int room = wrap_pending_ ? 0 : kColumns - col_ + 1;
  if (static_cast<int>(item.size()) > room && col_ > 1) LineEnd();
  for (char c : item) PutChar(static_cast<unsigned char>(c));
}

void Text::Print(std::string_view item) {
  for (;;) {
    // Each piece between line ends is fitted to its row separately; a trailing '\r' leaves an
    // empty last piece, which draws nothing.
    const size_t line_end = item.find('\r');
    PrintItem(item.substr(0, line_end));
    if (line_end == std::string_view::npos) break;
    LineEnd();
    item.remove_prefix(line_end + 1);
  }
  machine_.screen().frame().Touch();
  PublishCursor();
  machine_.Step();
}

void Text::NewLine() {
  LineEnd();
  machine_.screen().frame().Touch();
  PublishCursor();
  machine_.Step();
}

void Text::PrintNumber(double value) {
  // The blank belongs to the item, so it counts when deciding whether the number fits the row.
  Print(NumberText(value) + " ");
}

void Text::PrintUsing(std::string_view format, std::initializer_list<FormatItem> items) {
  Print(FormatText(format, items));
}

void Text::Spaces(int count) {
  // Goes past PrintItem's fit test, so a run of blanks splits across rows instead of moving down
  // whole.
  for (int i = 0; i < count; ++i) PutChar(' ');
  machine_.screen().frame().Touch();
  PublishCursor();
  machine_.Step();
}

void Text::ToColumn(int col) {
  col = std::clamp(col, 1, kColumns);
  // A pending wrap leaves col_ at 80, so the comparison alone would miss it when the target is
  // column 80.
  if (wrap_pending_ || col_ > col) LineEnd();
  while (col_ < col) PutChar(' ');
  machine_.screen().frame().Touch();
  PublishCursor();
  machine_.Step();
}

}  // namespace platform
