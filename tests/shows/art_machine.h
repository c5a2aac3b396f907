// Driving the pattern show headless: the program on a machine with a menu to go back to,
// frames taken at chosen times, and a record of what each look at the host saw change.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/headless/headless_backend.h"
#include "platform/machine.h"
#include "shows/art.h"
#include "shows/palette_colour.h"
#include "tests/support/program_test.h"
#include "tests/support/run.h"
#include "tests/support/watched_backend.h"

namespace art_test {

constexpr int kWidth = platform::Frame::kWidth, kHeight = platform::Frame::kHeight;
constexpr double kTick_s = 1 / 18.2065;
// A pause of 0.25 s ends at the fifth tick, one of 3 s at the 55th.
constexpr double kChange_s = 5 * kTick_s;
constexpr double kPhasePause_s = 55 * kTick_s;
constexpr double kColourCycle_s = 250 * kChange_s;

// When each phase is under way, its drawing done, seen from the start of the show (drawing
// takes no virtual time): 1 quilt, 2 its colours, 3 fine quilt, 4, 5 dots, 6.
constexpr std::array<double, 7> kPhaseTime_s = {
    0,
    1.0,
    kPhasePause_s + 30,
    kPhasePause_s + kColourCycle_s + kPhasePause_s + 1.0,
    2 * kPhasePause_s + kColourCycle_s + kPhasePause_s + 30,
    3 * kPhasePause_s + 2 * kColourCycle_s + kPhasePause_s + 1.0,
    4 * kPhasePause_s + 2 * kColourCycle_s + kPhasePause_s + 30,
};
// A whole round of the six phases.
constexpr double kRound_s = 3 * kColourCycle_s + 6 * kPhasePause_s;
// The palette changes of phases 2, 4 and 6 fall into these spans, and nothing else does.
struct Span {
  double from_s, to_s;
};
constexpr std::array<Span, 3> kCycleSpans = {{
    {kPhaseTime_s[1], kPhaseTime_s[3] - 1.5},
    {kPhaseTime_s[3], kPhaseTime_s[5] - 1.5},
    {kPhaseTime_s[5], kRound_s - 1.5},
}};

// The show's 16 colours, written out here so that a wrong level in the program shows.
constexpr std::array<int32_t, 16> kShowColours = {
    PaletteColour(0, 0, 0),    PaletteColour(0, 0, 48),   PaletteColour(0, 48, 0),
    PaletteColour(0, 48, 48),  PaletteColour(48, 0, 0),   PaletteColour(48, 0, 48),
    PaletteColour(21, 16, 0),  PaletteColour(63, 63, 63), PaletteColour(48, 48, 48),
    PaletteColour(0, 0, 63),   PaletteColour(0, 63, 0),   PaletteColour(0, 63, 63),
    PaletteColour(63, 0, 0),   PaletteColour(63, 0, 63),  PaletteColour(63, 63, 0),
    PaletteColour(63, 63, 63),
};
// The palette every phase starts from: the show's colours with the lines (attribute 7) grey.
constexpr std::array<int32_t, 16> ResetColours() {
  std::array<int32_t, 16> p = kShowColours;
  p[7] = PaletteColour(48, 48, 48);
  return p;
}

// What a look at the host saw: the frame had changed since the look before.
struct Seen {
  double t_s;
  uint64_t touches;  // changes of pixels or palette since the look before
  std::array<int32_t, 16> palette;
  bool palette_changed;
};

class ArtMachine : public kzo_test::ProgramTest {
 protected:
  static constexpr double kNoon_s = 12 * 3600.0;
  kzo_test::WatchedBackend* watched = nullptr;  // hb, with its watchers

  ArtMachine() : ProgramTest(kNoon_s) { Restart(kNoon_s); }

  // A fresh machine, its clock (and so the show's seed) starting at that time of day.
  void Restart(double start_s) {
    platform::HeadlessOptions options;
    options.start_seconds = start_s;
    auto backend = std::make_unique<kzo_test::WatchedBackend>(options);
    watched = backend.get();
    StartOn(std::move(backend));
    seen.clear();
  }

  const platform::Frame& frame() const { return machine->screen().frame(); }
  platform::RunResult RunShow() { return kzo_test::Run(*machine, KzoArtMain); }

  // The frame at `t_s` of the run; the caller runs the show.
  void FrameAt(double t_s, platform::Frame& shot) {
    script().At(t_s).Call([this, &shot] { shot = frame(); });
  }
  // The frames at these times, then F10: the run must end back at the menu.
  std::vector<platform::Frame> FramesAt(const std::vector<double>& times_s) {
    std::vector<platform::Frame> shots(times_s.size());
    for (size_t i = 0; i < times_s.size(); ++i) FrameAt(times_s[i], shots[i]);
    script().After(0.001).Extended(platform::scan::kF10);
    platform::RunResult r = RunShow();
    EXPECT_EQ(r.outcome, platform::RunResult::Outcome::kStarted) << r.message;
    return shots;
  }

  // Record every look at the host that finds the frame changed into `seen`.
  void RecordChanges() {
    watched->Watch([this, version = frame().version(),
                    palette = frame().palette()](std::vector<platform::HostEvent>&) mutable {
      if (frame().version() == version) return;
      seen.push_back({hb->now(), frame().version() - version, frame().palette(),
                      frame().palette() != palette});
      version = frame().version();
      palette = frame().palette();
    });
  }
  std::vector<Seen> seen;
  // The looks that saw something change within the span.
  std::vector<Seen> SeenIn(Span span) const {
    std::vector<Seen> in;
    for (const Seen& s : seen)
      if (s.t_s > span.from_s && s.t_s < span.to_s) in.push_back(s);
    return in;
  }
};

// The attributes of the two halves of the 16-pixel tile at (cx, cy), upper left and lower
// right of its diagonal, leaving out the lines that the mirror images' edges draw through
// the tiles next to the middle (column 319, row 239).
struct Halves {
  std::set<int> upper, lower;
};
inline Halves TileHalves(const platform::Frame& f, int cx, int cy) {
  Halves h;
  for (int dy = -7; dy <= 7; ++dy)
    for (int dx = -7; dx <= 7; ++dx) {
      if (cx + dx == 319 || cy + dy == 239) continue;
      if (dx + dy < 0) h.upper.insert(f.At(cx + dx, cy + dy));
      if (dx + dy > 0) h.lower.insert(f.At(cx + dx, cy + dy));
    }
  return h;
}

using kzo_test::CountAttr;

}  // namespace art_test
