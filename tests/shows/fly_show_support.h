// Driving the six-picture show headless: which picture the screen shows, the frame of a
// picture as its hold begins, when each picture began, and a user who presses keys even inside
// a drawing loop.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "platform/headless/headless_backend.h"
#include "platform/machine.h"
#include "shows/fly_pictures.h"
#include "shows/fly_show.h"
#include "shows/palette_colour.h"
#include "tests/support/program_test.h"
#include "tests/support/run.h"
#include "tests/support/watched_backend.h"

namespace fly_test {

// The picture (1-6) whose palette the screen shows, 0 for none: the backgrounds tell them
// apart but for the rings and the flag, whose blues (attribute 9) differ.
inline int PictureShown(const platform::Frame& frame) {
  const auto& p = frame.palette();
  if (p[0] == PaletteColour(0, 0, 48)) return 1;
  if (p[0] == PaletteColour(0, 0, 63)) return 2;
  if (p[0] == PaletteColour(0, 0, 37)) return 3;
  if (p[0] == PaletteColour(21, 21, 21) && p[9] == PaletteColour(0, 0, 34)) return 4;
  if (p[0] == PaletteColour(63, 63, 63)) return 5;
  if (p[0] == PaletteColour(21, 21, 21) && p[9] == PaletteColour(0, 0, 32)) return 6;
  return 0;
}

constexpr platform::HostKey kLetterKey{'x', 0};
constexpr platform::HostKey kF10Key{0, platform::scan::kF10};

class FlyShow : public kzo_test::ProgramTest {
 protected:
  kzo_test::WatchedBackend* watched = nullptr;  // hb, with its watchers

  // The show reads no clock but its waits' own: any time of day will do.
  FlyShow() : ProgramTest(12 * 3600.0) { Restart(); }

  // A fresh machine on a fresh backend that watchers can look through.
  void Restart() {
    auto backend = std::make_unique<kzo_test::WatchedBackend>();
    watched = backend.get();
    StartOn(std::move(backend));
  }

  const platform::Frame& frame() const { return machine->screen().frame(); }
  int Shown() const { return PictureShown(frame()); }

  // Script: wait until picture `picture` shows for the `cycle`-th time.
  void UntilPicture(int picture, int cycle = 1) {
    for (int c = 1; c <= cycle; ++c) {
      if (c > 1) script().When([this, picture] { return Shown() != picture; }).Call([] {});
      script().When([this, picture] { return Shown() == picture; }).Call([] {});
    }
  }

  // A picture that began: which, and when.
  struct Begun {
    int picture;
    double t_s;
  };
  std::vector<Begun> begun;
  // Record every change of the picture shown into `begun`.
  void RecordPictures() {
    watched->Watch([this](std::vector<platform::HostEvent>&) {
      const int shown = Shown();
      if (shown != 0 && (begun.empty() || begun.back().picture != shown))
        begun.push_back({shown, hb->now()});
    });
  }

  // `key` goes down at the first look at the host's events at which `when` holds; `then`
  // runs right after.
  void KeyWhen(std::function<bool()> when, platform::HostKey key, std::function<void()> then = {}) {
    watched->Watch([this, when = std::move(when), key, then = std::move(then),
                    done = false](std::vector<platform::HostEvent>& out) mutable {
      if (done || !when()) return;
      done = true;
      out.push_back(kzo_test::KeyDown(key));
      if (then) then();
    });
  }

  // A key held down from `from_s` to `to_s`, repeating every `repeat_s`.
  void HoldKey(double from_s, double to_s, double repeat_s) {
    watched->Watch(
        [this, next_s = from_s, to_s, repeat_s](std::vector<platform::HostEvent>& out) mutable {
          if (hb->now() < next_s || next_s > to_s) return;
          out.push_back(kzo_test::KeyDown(kLetterKey));
          next_s += repeat_s;
        });
  }

  platform::RunResult RunShow() { return kzo_test::Run(*machine, KzoFlyMain); }

  // The frame of `picture` in `cycle` once the show waits after drawing it (its hold, or the
  // tune of picture 4); then F10. Virtual time moves only while the show waits.
  platform::Frame FrameOf(int picture, int cycle = 1) {
    platform::Frame shot;
    UntilPicture(picture, cycle);
    script().After(0.001).Call([&] { shot = frame(); }).Extended(platform::scan::kF10);
    platform::RunResult r = RunShow();
    EXPECT_EQ(r.outcome, platform::RunResult::Outcome::kStarted) << r.message;
    return shot;
  }
};

// The snowfall of cycle `cycle` alone, drawn on a screen of attribute 0 by a generator that
// starts where the show's does.
inline platform::Frame FlakesAlone(int cycle = 1) {
  platform::HeadlessBackend hb;
  platform::Machine machine(hb);
  machine.Run([cycle](platform::Machine& m) {
    for (int c = 1; c <= cycle; ++c) {
      m.screen().SetMode();
      for (int flake = 0; flake < 3500; ++flake) fly::Snowflake(m);
    }
  });
  return machine.screen().frame();
}

}  // namespace fly_test
