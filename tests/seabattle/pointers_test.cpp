/*
 * Checks two things a game sets up at its start or during play: the shapes and limits of the mouse
 * pointers, and the random seed taken from the time of day. The arrow and the seed are observed in
 * a whole game driven by the script and left with F10, while the cross is set directly on a
 * prepared screen. TimeSeed is also tested alone, with clock readings passed as text.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "menu/mouse_services.h"
#include "platform/random.h"
#include "seabattle/pointers.h"
#include "seabattle/sea_screen.h"
#include "seabattle/sea_state.h"
#include "seabattle/start_game.h"
#include "seabattle/time_seed.h"
#include "tests/seabattle/whole_game_player.h"

namespace {

using platform::Machine;
using platform::RunResult;
using seabattle::SeaState;

class PointersTest : public sea_test::SeaGame {
 protected:
  const platform::Frame& frame() const { return machine->screen().frame(); }
};

TEST_F(PointersTest, TheArrowsHotSpotIsOnePixelUpAndLeftOfItsCorner) {
  script().When([this] { return sea_test::ArrowShown(*machine); }).Move(300, 150);
  script().After(0.05).Call([this] {
    const platform::Frame::Pointer& p = frame().pointer();
    // The shape is drawn at the position minus the hot spot, so -1 shifts it one pixel right and
    // down. With the pointer at (300,150) its corner is at (301,151), and its row 1, column 1
    // falls on (302,152).
    EXPECT_EQ(p.hot_x, -1);
    EXPECT_EQ(p.hot_y, -1);
    EXPECT_EQ(p.screen_mask, (std::array<uint16_t, 16>{
                                 0x3FFF, 0x1FFF, 0x0FFF, 0x07FF, 0x03FF, 0x01FF, 0x00FF, 0x007F,
                                 0x3F00, 0x001F, 0x01FF, 0x10FF, 0x30FF, 0xF87F, 0xF87F, 0xFC3F}));
    EXPECT_EQ(p.cursor_mask, (std::array<uint16_t, 16>{
                                 0x0000, 0x4000, 0x6000, 0x7000, 0x7800, 0x7C00, 0x7E00, 0x7F00,
                                 0x7F80, 0x78C0, 0x7C00, 0x4600, 0x0600, 0x0300, 0x0300, 0x0180}));
    // The shape's first white pixel (row 1, column 1) lies two pixels right of and below the
    // pointer's position.
    EXPECT_EQ(frame().ShownAttribute(302, 152), 15);
    EXPECT_EQ(frame().ShownAttribute(301, 151), 0);
    EXPECT_EQ(frame().ShownAttribute(301, 152), 0);
  });
  script().After(0.05).Extended(platform::scan::kF10);
  EXPECT_EQ(RunGame().outcome, RunResult::Outcome::kStarted);
}

TEST_F(PointersTest, TheCrossStaysOverTheTargetGrid) {
  struct Seen {
    int16_t x, y;
  };
  std::array<Seen, 2> seen{};
  // The moves aim at opposite corners of the screen, and the reads at 0.15 and 0.25 seconds each
  // follow one of them. They return the limits instead of the corners: x from 396 to 636, y from
  // 55 to 375.
  script().At(0.1).Move(0, 0).At(0.2).Move(639, 479);
  machine->Run([&](Machine& m) {
    SeaState sea;
    seabattle::SetScreen(m, sea.cell_w, sea.cell_h, sea.screen_w, sea.screen_h);
    MouseReset(m, sea.mouse_present_code);
    seabattle::CursorCross(m, sea);
    for (int i = 0; i < 2; ++i) {
      m.WaitUntil(0.15 + 0.1 * i);
      int16_t ax = 0, buttons = 0;
      MouseStatus(m, ax, buttons, seen[i].x, seen[i].y);
    }
  });
  EXPECT_EQ(seen[0].x, 396);
  EXPECT_EQ(seen[0].y, 55);
  EXPECT_EQ(seen[1].x, 636);
  EXPECT_EQ(seen[1].y, 375);
  const platform::Frame::Pointer& p = frame().pointer();
  EXPECT_EQ(p.hot_x, 8);
  EXPECT_EQ(p.hot_y, 8);
  for (int row = 0; row < 16; ++row) {
    EXPECT_EQ(p.screen_mask[row], row == 7 ? 0x0000 : 0xFEFE) << row;
    EXPECT_EQ(p.cursor_mask[row], row == 7 ? 0xFFFE : 0x0100) << row;
  }
}

struct SeedCase {
  const char* seconds_reading;
  const char* hours_reading;
  double seed;
};

// Seconds come from the first reading and hours from the second. For 11:59:59 and 12:00:00 that
// gives 59 * 12 = 708, where the first reading alone would give 59 * 11 = 649. Hour 0 or second 0
// makes the seed 0.
TEST(TimeSeedTest, SecondsTimesHours) {
  const SeedCase cases[] = {
      {"12:34:56", "12:34:56", 56 * 12}, {"00:59:59", "00:59:59", 0},
      {"13:20:00", "13:20:00", 0},       {"23:59:59", "23:59:59", 59 * 23},
      {"11:59:59", "12:00:00", 59 * 12},  // the two readings straddle a second
      {"24:00:00", "24:00:00", 0},
  };
  for (const SeedCase& c : cases)
    EXPECT_EQ(seabattle::TimeSeed(c.seconds_reading, c.hours_reading), c.seed)
        << c.seconds_reading << " " << c.hours_reading;
}

struct GameSeedCase {
  double start_s;  // time of day at the start
  double seed;
};

class GameSeedTest : public sea_test::SeaGame,
                     public ::testing::WithParamInterface<GameSeedCase> {};

TEST_P(GameSeedTest, AGameIsSeededFromTheTimeOfDay) {
  StartAt(GetParam().start_s);
  script().When([this] { return sea_test::ArrowShown(*machine); }).Extended(platform::scan::kF10);
  EXPECT_EQ(RunGame().outcome, RunResult::Outcome::kStarted);
  platform::Random expected;
  expected.Seed(GetParam().seed);
  // Equal seeds give equal sequences, so one number is enough to compare. Both sides must be at
  // their first draw, which also requires that the game has drawn none between seeding and F10.
  EXPECT_EQ(machine->random().Next(), expected.Next());
}

constexpr double kHour_s = 3600, kMinute_s = 60;

// Fractions of a second drop out: 17:42:31.2 gives 31 * 17 = 527. The first case is 0 through its
// hour, the second through its seconds.
INSTANTIATE_TEST_SUITE_P(
    Times, GameSeedTest,
    ::testing::Values(GameSeedCase{30 * kMinute_s + 15.2, 0},  // the first hour
                      GameSeedCase{17 * kHour_s + 42 * kMinute_s + 0.2, 0},
                      GameSeedCase{17 * kHour_s + 42 * kMinute_s + 31.2, 31 * 17}));

}  // namespace
