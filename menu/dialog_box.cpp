#include <string>

#include "menu/kzo_menu.h"
#include "platform/machine.h"

namespace {

// Code page 437 double-line box characters.
constexpr char kTopLeft = '\xC9', kTopRight = '\xBB', kBottomLeft = '\xC8', kBottomRight = '\xBC',
               kHorizontal = '\xCD', kVertical = '\xBA', kTeeLeft = '\xCC', kTeeRight = '\xB9';

constexpr std::string_view kZoomTune =
    "MBL32T190N5N6N7N8N9N10N11N12N13N14N15N17N18N19N20N21N22N23N24N25N26N27N28N29N30N31N32N33";

void BoxLine(platform::Text& text, int row, int col, char left, char fill, char right, int width) {
  text.Locate(row, col, false);
  text.Print(left + std::string(static_cast<size_t>(width), fill) + right);
}

}  // namespace

void ZoomBox(platform::Machine& machine, int16_t row, int16_t col, int16_t half_height,
             int16_t half_width) {
  if (col - half_width < 2 || col + half_width > 78 || row - half_height < 4 ||
      row + half_height > 30)
    throw platform::ProgramStop{"the dialog box does not fit on the screen"};
  int rs = 1, cs = 1, hr = 0, wr = 0, n = 0;
  if (half_width > half_height) {
    cs = half_width / half_height;
    wr = half_width - cs * half_height;
    n = half_height;
  } else {
    rs = half_height / half_width;
    hr = half_height - rs * half_width;
    n = half_width;
  }
  int top = static_cast<int>(platform::RoundHalfEven(row - hr / 2.0 - rs));
  int left = static_cast<int>(platform::RoundHalfEven(col - wr / 2.0 - cs));
  int w = 2 * cs + wr;
  int h = 2 * rs + hr - 1;
  platform::Text& text = machine.text();
  text.SetColour(14);
  machine.speaker().Play(kZoomTune);
  for (int f = 1; f <= n; ++f) {
    BoxLine(text, top, left, kTopLeft, kHorizontal, kTopRight, w);
    for (int j = 1; j <= h; ++j) BoxLine(text, top + j, left, kVertical, ' ', kVertical, w);
    BoxLine(text, top + h + 1, left, kBottomLeft, kHorizontal, kBottomRight, w);
    if (f == n) {
      BoxLine(text, top, left, kTeeLeft, kHorizontal, kTeeRight, w);
      BoxLine(text, top - 1, left, kVertical, ' ', kVertical, w);
      BoxLine(text, top - 2, left, kTopLeft, kHorizontal, kTopRight, w);
    }
    top -= rs;
    left -= cs;
    h += 2 * rs;
    w += 2 * cs;
  }
  text.SetColour(15);
}

void ErrorBeep(platform::Machine& machine, std::string_view flag, int16_t freq_hz, int16_t ticks) {
  if (flag != "Y") return;
  machine.speaker().Play("MB");
  machine.speaker().Sound(freq_hz, ticks);
}
