// Running one of the clocks headless: a start at a chosen time of day and date, the script,
// F10 back to the menu, and what a user sees.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <string>

#include "platform/headless/headless_backend.h"
#include "platform/machine.h"
#include "tests/support/program_test.h"
#include "tests/support/run.h"

namespace clock_test {

constexpr double Hms(int h, int m, double s) {
  return h * 3600.0 + m * 60.0 + s;
}

class ClockTest : public kzo_test::ProgramTest {
 protected:
  using Entry = void (*)(platform::Machine&);

  ClockTest(double start_seconds_of_day, Entry entry)
      : ProgramTest(start_seconds_of_day), entry_(entry) {}

  // The clock starts at this time of day on this date.
  void StartOnDate(double seconds_of_day, int year, int month, int day) {
    platform::HeadlessOptions options;
    options.start_seconds = seconds_of_day;
    options.year = year;
    options.month = month;
    options.day = day;
    StartWith(options);
  }
  // The program runs from this entry from now on.
  void RunFrom(Entry entry) { entry_ = entry; }

  platform::RunResult Run() { return kzo_test::Run(*machine, entry_); }
  // F10 at virtual time t, and the run to its end: back to the menu.
  void LeaveAt(double t_s) {
    script().At(t_s).Extended(platform::scan::kF10);
    EXPECT_EQ(Run().outcome, platform::RunResult::Outcome::kStarted);
  }

  std::string Cells(int row, int col, int count) const {
    return machine->text().ReadBack(row, col, count);
  }
  int Point(int x, int y) const { return machine->screen().Point(x, y); }
  // `run_hour` (a fresh start, its checks and a virtual hour up to F10) five times; prints
  // the best wall time and expects well under 100 ms (5 s unoptimised, with the sanitizers).
  // The best of five: a busy machine's noise only ever adds time.
  void ExpectAnHourTakesMilliseconds(const char* clock_name,
                                     const std::function<void()>& run_hour) {
    double best_ms = 1e9;
    for (int run = 0; run < 5; ++run) {
      const auto begin = std::chrono::steady_clock::now();
      run_hour();
      const auto wall = std::chrono::steady_clock::now() - begin;
      best_ms = std::min(best_ms, std::chrono::duration<double, std::milli>(wall).count());
    }
    std::printf("a virtual hour of the %s: %.1f ms wall\n", clock_name, best_ms);
#ifdef NDEBUG
    EXPECT_LT(best_ms, 100);
#else
    EXPECT_LT(best_ms, 5000);
#endif
  }
  int CountColour(int colour) const {
    const platform::Frame& f = machine->screen().frame();
    int n = 0;
    for (int y = 0; y < platform::Frame::kHeight; ++y)
      for (int x = 0; x < platform::Frame::kWidth; ++x) n += f.At(x, y) == colour;
    return n;
  }
  // A pixel set behind the program's back, in an attribute neither clock draws: whatever the
  // program draws over it covers it.
  void MarkPixel(int x, int y) {
    platform::Frame& f = machine->screen().frame();
    f.pixels()[y * platform::Frame::kWidth + x] = kMark;
    f.Touch();
  }
  bool PixelMarked(int x, int y) const {
    return Point(x, y) == kMark;
  }

 private:
  static constexpr int kMark = 5;
  Entry entry_;
};

}  // namespace clock_test
