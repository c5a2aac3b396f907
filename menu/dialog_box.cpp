/*
 * Draws the zooming dialog box and sounds the error beep. ZoomBox checks the fit, gets its frames
 * from ZoomFrames and paints them one over another, then adds a title row above the last.
 */
#include <string>

#include "menu/kzo_menu.h"
#include "menu/zoom_frames.h"
#include "platform/machine.h"

namespace {

// Code page 437 double-line box characters.
constexpr char kTopLeft = '\xC9', kTopRight = '\xBB', kBottomLeft = '\xC8', kBottomRight = '\xBC',
               kHorizontal = '\xCD', kVertical = '\xBA', kTeeLeft = '\xCC', kTeeRight = '\xB9';

// MB plays in the background, so the frames are drawn while the tune runs.
constexpr std::string_view kZoomTune =
    "MBL32T190N5N6N7N8N9N10N11N12N13N14N15N17N18N19N20N21N22N23N24N25N26N27N28N29N30N31N32N33";

// The width counts the inside only; the line takes width + 2 columns.
void BoxLine(platform::Text& text, int row, int col, char left, char fill, char right, int width) {
  text.Locate(row, col, false);
  text.Print(left + std::string(static_cast<size_t>(width), fill) + right);
}

}  // namespace

void ZoomBox(platform::Machine& machine, int16_t row, int16_t col, int16_t half_height,
             int16_t half_width) {
  if (!ZoomBoxFits(row, col, half_height, half_width))
    throw platform::ProgramStop{"the dialog box does not fit on the screen"};
  std::vector<ZoomFrame> frames = ZoomFrames(row, col, half_height, half_width);
  platform::Text& text = machine.text();
  text.SetColour(14);
  machine.speaker().Play(kZoomTune);
  for (const ZoomFrame& f : frames) {
    BoxLine(text, f.top, f.left, kTopLeft, kHorizontal, kTopRight, f.w);
    // f.h is also the inside only: with top 5 and h 3, sides stand on rows 6 to 8 and the bottom
    // on row 9.
    for (int j = 1; j <= f.h; ++j) BoxLine(text, f.top + j, f.left, kVertical, ' ', kVertical, f.w);
    BoxLine(text, f.top + f.h + 1, f.left, kBottomLeft, kHorizontal, kBottomRight, f.w);
  }
  // The last frame's top line becomes the line under the title row.
  const ZoomFrame& last = frames.back();
  // The finished box is two rows taller than the last frame: with top 7, the title row is 6 and
  // the new top edge 5.
  BoxLine(text, last.top, last.left, kTeeLeft, kHorizontal, kTeeRight, last.w);
  BoxLine(text, last.top - 1, last.left, kVertical, ' ', kVertical, last.w);
  BoxLine(text, last.top - 2, last.left, kTopLeft, kHorizontal, kTopRight, last.w);
  text.SetColour(15);
}

void ErrorBeep(platform::Machine& machine, std::string_view flag, int16_t freq_hz, int16_t ticks) {
  if (flag != "Y") return;
  // This plays no note; it switches to background mode so that the caller need not wait for the
  // beep.
  machine.speaker().Play("MB");
  machine.speaker().Sound(freq_hz, ticks);
}
