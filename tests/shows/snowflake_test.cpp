/*
 * Draws one snowflake stroke on a screen filled with another colour and checks it by its white
 * pixels: how many there are and whether both ends are in place. Each case runs on a machine of
 * its own, so no stroke can add to another's count.
 */
#include "shows/snowflake.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/headless/headless_backend.h"
#include "platform/machine.h"

namespace {

struct StrokeCase {
  const char* name;
  double x, y;
  // For a stroke cut off by the screen's edge, the last pixel is the last visible one: from (639,
  // 476) rows 476 to 479 remain, so 4 pixels ending at (637, 479).
  int first_x, first_y, last_x, last_y;  // the stroke's end pixels
  int pixels;                            // on the screen
};

class SnowflakeTest : public ::testing::TestWithParam<StrokeCase> {};

TEST_P(SnowflakeTest, AWhiteStrokeDownToTheLeftWhoseEndsRoundAsDrawn) {
  const StrokeCase& c = GetParam();
  platform::HeadlessBackend hb;
  platform::Machine machine(hb);
  machine.screen().SetMode();
  machine.screen().FilledBox(0, 0, 639, 479, 9);
  Snowflake(machine, c.x, c.y);
  const platform::Frame& f = machine.screen().frame();
  int white = 0;
  for (int y = 0; y < platform::Frame::kHeight; ++y)
    for (int x = 0; x < platform::Frame::kWidth; ++x) white += f.At(x, y) == 15;
  EXPECT_EQ(white, c.pixels);
  EXPECT_EQ(machine.screen().Point(c.first_x, c.first_y), 15);
  EXPECT_EQ(machine.screen().Point(c.last_x, c.last_y), 15);
}

INSTANTIATE_TEST_SUITE_P(
    Strokes, SnowflakeTest,
    ::testing::Values(StrokeCase{"Whole", 100, 50, 100, 50, 97, 55, 6},
                      // 10.5 rounds to 10 but 7.5 to 8; 20.5 to 20 but 25.5 to 26.
                      StrokeCase{"Halves", 10.5, 20.5, 10, 20, 8, 26, 7},
                      StrokeCase{"Fraction", 200.4, 30.6, 200, 31, 197, 36, 6},
                      // What lies off the screen is not drawn.
                      StrokeCase{"LeftEdge", 1, 0, 1, 0, 0, 2, 3},
                      StrokeCase{"BottomRight", 639, 476, 639, 476, 637, 479, 4}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
