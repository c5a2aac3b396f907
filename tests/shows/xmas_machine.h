// Driving the winter scene headless: the program on a machine with a menu to go back to, and
// a watch that looks at the screen after each step of its snow loop.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "platform/machine.h"
#include "platform/random.h"
#include "shows/xmas.h"
#include "tests/support/program_test.h"

namespace xmas_test {

// The clock's tick and the steps' pace: a wait of 0.2 s ends at the fourth tick.
constexpr double kTick_s = 1 / 18.2065;
constexpr double kStep_s = 4 * kTick_s;

// The rows a walk takes from `row` over columns first to last, drawn from `random`: each
// column a draw, below 0.1 one row down; otherwise a second draw, below 0.11 one row up.
inline std::vector<int> WalkRows(platform::Random& random, int row, int first, int last) {
  std::vector<int> rows;
  for (int x = first; x <= last; ++x) {
    if (random.Next() < 0.1) {
      ++row;
    } else if (random.Next() < 0.11) {
      --row;
    }
    rows.push_back(row);
  }
  return rows;
}

struct Pixel {
  int x, y, attr;
};

// What one step of the snow loop did.
struct SeenStep {
  double t_s;  // virtual time, within a millisecond after the step
  int32_t sky, ornaments;
  std::vector<Pixel> changed;  // pixels the step changed, with their new attribute
};

class XmasMachine : public kzo_test::ProgramTest {
 protected:
  XmasMachine() : ProgramTest(12 * 3600) {}

  const platform::Frame& frame() const { return machine->screen().frame(); }
  // The scene is drawn and `scenes` tunes are queued: the program waits for its next step.
  bool ScenesDrawn(size_t scenes = 1) const { return hb->sounds().size() == 16 * scenes; }
  int At(int x, int y) const { return frame().At(x, y); }
  int Count(int attr) const { return kzo_test::CountAttr(frame(), attr); }
  platform::RunResult RunShow() { return kzo_test::Run(*machine, KzoXmasMain); }

  // Adds to the script a look at each of the next `count` steps once the first scene is
  // drawn; every step switches the ornaments' colour, and that is how a step is seen.
  void FollowSteps(int count) {
    script().When([this] { return ScenesDrawn(); }).Call([this] {
      before_.assign(frame().pixels(), frame().pixels() + kPixels);
      ornaments_ = frame().palette()[12];
    });
    for (int i = 0; i < count; ++i)
      script().When([this] { return frame().palette()[12] != ornaments_; }).Call([this] {
        Record();
      });
  }
  std::vector<SeenStep> steps;

 private:
  static constexpr size_t kPixels = size_t{platform::Frame::kWidth} * platform::Frame::kHeight;
  void Record() {
    const uint8_t* now = frame().pixels();
    SeenStep s{hb->now(), frame().palette()[9], frame().palette()[12], {}};
    constexpr int kW = platform::Frame::kWidth;
    for (int y = 0; y < platform::Frame::kHeight; ++y) {
      if (std::memcmp(now + y * kW, before_.data() + y * kW, kW) == 0) continue;
      for (int x = 0; x < kW; ++x)
        if (now[y * kW + x] != before_[y * kW + x]) s.changed.push_back({x, y, now[y * kW + x]});
    }
    steps.push_back(std::move(s));
    before_.assign(now, now + kPixels);
    ornaments_ = frame().palette()[12];
  }
  std::vector<uint8_t> before_;
  int32_t ornaments_ = 0;
};

}  // namespace xmas_test
