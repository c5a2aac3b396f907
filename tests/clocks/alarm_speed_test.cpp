// A virtual hour of the running clock, with its wall time printed.
#include "tests/clocks/alarm_test_support.h"

namespace {

using namespace alarm_test;

class AlarmSpeedTest : public AlarmClockTest {};

TEST_F(AlarmSpeedTest, AnHourOfTheClockTakesMilliseconds) {
  ExpectAnHourTakesMilliseconds("alarm clock", [this] {
    StartAt(Hms(10, 59, 59.2));
    script().At(3600.5).Call([this] {
      EXPECT_EQ(TimeLine(), " 12:00:00 ");
      EXPECT_EQ(CountColour(kNumeral), 488);
    });
    LeaveAt(3601);
  });
}

}  // namespace
