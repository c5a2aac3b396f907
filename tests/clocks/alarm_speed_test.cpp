// A virtual hour of the running clock, with its wall time printed.
#include <algorithm>
#include <chrono>
#include <cstdio>

#include "tests/clocks/alarm_test_support.h"

namespace {

using namespace alarm_test;

class AlarmSpeedTest : public AlarmClockTest {};

TEST_F(AlarmSpeedTest, AnHourOfTheClockTakesMilliseconds) {
  // The best of three runs: a busy machine's noise only ever adds time.
  double best_ms = 1e9;
  for (int run = 0; run < 3; ++run) {
    StartAt(Hms(10, 59, 59.2));
    script().At(3600.5).Call([this] {
      EXPECT_EQ(TimeLine(), " 12:00:00 ");
      EXPECT_EQ(CountColour(kNumeral), 488);
    });
    const auto begin = std::chrono::steady_clock::now();
    LeaveAt(3601);
    best_ms = std::min(
        best_ms, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin)
                     .count());
  }
  std::printf("a virtual hour of the alarm clock: %.1f ms wall\n", best_ms);
#ifdef NDEBUG
  EXPECT_LT(best_ms, 100);
#else
  EXPECT_LT(best_ms, 5000);  // unoptimised, with the sanitizers
#endif
}

}  // namespace
