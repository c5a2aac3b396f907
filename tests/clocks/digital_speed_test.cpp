// A virtual hour of the running clock, with its wall time printed.
#include "tests/clocks/digital_test_support.h"

namespace {

using namespace digital_test;

class DigitalSpeedTest : public DigitalClockTest {};

TEST_F(DigitalSpeedTest, AnHourOfTheClockTakesMilliseconds) {
  ExpectAnHourTakesMilliseconds("digital clock", [this] {
    StartAt(Hms(10, 59, 59));
    // 11:59:59.5 reads 12:00:00.
    script().At(3600.75).Call([this] {
      EXPECT_EQ(SmallText(), "12:00:00");
      EXPECT_EQ(Point(kCellLeft[1] + 10, 60), kLit);  // the stub of the 2
    });
    LeaveAt(3600.8);
  });
}

}  // namespace
