// Running the alarm clock headless: its screen's colours, its lines and its beeps.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "clocks/alarm_clock.h"
#include "tests/clocks/clock_test_support.h"

namespace alarm_test {

using clock_test::Hms;

// The palette attributes of the clock screen.
constexpr int kBackground = 0, kOutline = 1, kFace = 4, kCase = 6, kNumeral = 11, kSecondHand = 14,
              kHand = 15;

class AlarmClockTest : public clock_test::ClockTest {
 protected:
  AlarmClockTest() : ClockTest(Hms(12, 0, 0.2), KzoAlarmMain) {}

  std::string StateLine() const { return Cells(1, 36, 10); }
  std::string TimeField() const { return Cells(2, 36, 10); }
  std::string TimeLine() const { return Cells(28, 15, 10); }
  std::string DateLine() const { return Cells(28, 57, 10); }
  // The start times of the beeps, in virtual seconds since the start.
  std::vector<double> BeepStarts() const {
    std::vector<double> starts;
    for (const platform::SoundItem& s : hb->sounds())
      if (s.kind == platform::SoundItem::Kind::kBeep) starts.push_back(s.start_s);
    return starts;
  }
};

}  // namespace alarm_test
