// Running the alarm clock headless: a start at a chosen time of day and date, the script,
// and what a user sees and hears.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "clocks/alarm_clock.h"
#include "platform/headless/headless_backend.h"
#include "platform/machine.h"
#include "tests/support/program_test.h"
#include "tests/support/run.h"

namespace alarm_test {

constexpr double Hms(int h, int m, double s) {
  return h * 3600.0 + m * 60.0 + s;
}

// The palette attributes of the clock screen.
constexpr int kBackground = 0, kOutline = 1, kFace = 4, kCase = 6, kNumeral = 11, kSecondHand = 14,
              kHand = 15;

class AlarmClockTest : public kzo_test::ProgramTest {
 protected:
  AlarmClockTest() : ProgramTest(Hms(12, 0, 0.2)) {}

  // The clock starts at this time of day on this date.
  void StartOn(double seconds_of_day, int year, int month, int day) {
    platform::HeadlessOptions options;
    options.start_seconds = seconds_of_day;
    options.year = year;
    options.month = month;
    options.day = day;
    StartWith(options);
  }

  platform::RunResult Run() { return kzo_test::Run(*machine, KzoAlarmMain); }
  // F10 at virtual time t, and the run to its end: back to the menu.
  void LeaveAt(double t_s) {
    script().At(t_s).Extended(platform::scan::kF10);
    EXPECT_EQ(Run().outcome, platform::RunResult::Outcome::kStarted);
  }

  std::string Cells(int row, int col, int count) const {
    return machine->text().ReadBack(row, col, count);
  }
  std::string StateLine() const { return Cells(1, 36, 10); }
  std::string TimeField() const { return Cells(2, 36, 10); }
  std::string TimeLine() const { return Cells(28, 15, 10); }
  std::string DateLine() const { return Cells(28, 57, 10); }
  int Point(int x, int y) const { return machine->screen().Point(x, y); }
  int CountColour(int colour) const {
    const platform::Frame& f = machine->screen().frame();
    int n = 0;
    for (int y = 0; y < platform::Frame::kHeight; ++y)
      for (int x = 0; x < platform::Frame::kWidth; ++x) n += f.At(x, y) == colour;
    return n;
  }
  // The start times of the beeps, in virtual seconds since the start.
  std::vector<double> BeepStarts() const {
    std::vector<double> starts;
    for (const platform::SoundItem& s : hb->sounds())
      if (s.kind == platform::SoundItem::Kind::kBeep) starts.push_back(s.start_s);
    return starts;
  }
};

}  // namespace alarm_test
