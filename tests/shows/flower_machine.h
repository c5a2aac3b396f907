// Driving the rose-curve show headless: the program on a machine with a menu to go back to,
// and a watch at every look it takes at the host that notes each palette set it shows.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/headless/headless_backend.h"
#include "platform/machine.h"
#include "shows/flower.h"
#include "tests/support/program_test.h"
#include "tests/support/watched_backend.h"

namespace flower_test {

// The clock's tick; a wait of 0.2 s ends at the fourth.
constexpr double kTick_s = 1 / 18.2065;
constexpr double kSetWait_s = 4 * kTick_s;

// A palette the screen showed, and from when (within a millisecond).
struct ShownPalette {
  double t_s;
  std::array<int32_t, 16> colours;
};

class FlowerMachine : public kzo_test::ProgramTest {
 protected:
  kzo_test::WatchedBackend* watched = nullptr;  // hb, with its watchers

  // The show reads no clock but its waits' own: any time of day will do.
  FlowerMachine() : ProgramTest(kNoon_s) { Restart(); }

  static constexpr double kNoon_s = 12 * 3600;
  // A fresh machine on a watched backend whose clock starts at `start_s` since midnight and
  // that lets a run wait `dry_limit_s` of virtual time with nothing left in its script.
  void Restart(double start_s = kNoon_s, double dry_limit_s = 120) {
    platform::HeadlessOptions options;
    options.start_seconds = start_s;
    options.dry_limit_s = dry_limit_s;
    auto backend = std::make_unique<kzo_test::WatchedBackend>(options);
    watched = backend.get();
    watched->Watch([this](std::vector<platform::HostEvent>&) {
      const auto& colours = frame().palette();
      if (palettes.empty() || palettes.back().colours != colours)
        palettes.push_back({hb->now(), colours});
    });
    palettes.clear();
    StartOn(std::move(backend));
  }

  const platform::Frame& frame() const { return machine->screen().frame(); }
  int At(int x, int y) const { return frame().At(x, y); }
  std::vector<uint8_t> Pixels() const {
    return {frame().pixels(),
            frame().pixels() + platform::Frame::kWidth * platform::Frame::kHeight};
  }
  // Pixels per attribute.
  std::array<int, 16> Histogram() const {
    std::array<int, 16> counts{};
    const uint8_t* p = frame().pixels();
    for (int i = 0; i < platform::Frame::kWidth * platform::Frame::kHeight; ++i) ++counts[p[i]];
    return counts;
  }
  platform::RunResult RunShow() { return kzo_test::Run(*machine, KzoFlowrMain); }
  // Script: once the rose is drawn (the show waits for the first time), run `then`.
  void WhenDrawn(std::function<void()> then) {
    script().When([this] { return hb->now() > 0; }).Call(std::move(then));
  }

  std::vector<ShownPalette> palettes;  // every change of the palette the show made
};

}  // namespace flower_test
