/*
 * Checks which click row and zone a screen pixel belongs to, and how a mouse press becomes a
 * report. The zone tests restate the accepted pixels as spans and compare them, pixel by pixel,
 * with ClickRow and ClickColumn on one shared table built for 8 x 16 cells. The press tests first
 * queue a mouse script; Poll then calls GetClick in a loop inside the machine and collects what
 * comes back in reports and long_calls. The script must be written before Poll, which returns only
 * once enough presses were reported.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "menu/mouse_services.h"
#include "seabattle/click_zones.h"
#include "seabattle/get_click.h"
#include "seabattle/sea_screen.h"
#include "seabattle/sea_state.h"
#include "tests/seabattle/whole_game_player.h"

namespace {

using platform::Machine;
using platform::MouseButton;
using namespace seabattle;

// The accepted pixels of each zone, as the tables give them: [first, last].
struct Span {
  int first, last;
};

// Rows 1 to 10 repeat every 32 pixels, two text rows of 16: row 1 is 57..86 and row 10 is
// 345..374. Row 11 breaks the step and lies apart at 417..446.
Span RowSpan(int r) {
  return r <= 10 ? Span{32 * r + 25, 32 * r + 54} : Span{417, 446};
}

std::vector<Span> ZoneSpans(int set) {
  std::vector<Span> spans;
  // Both ends are inside the span, so own column 3 runs from 24 * 2 + 5 = 53 to 68, and 69..76
  // belongs to no zone.
  auto add = [&](int count, int step, int first, int last) {
    for (int i = 0; i < count; ++i) spans.push_back({step * i + first, step * i + last});
  };
  switch (set) {
    case kOwnGridZones:
      add(10, 24, 5, 20);
      break;
    case kPostingZones:
      add(4, 24, 285, 307);
      break;
    case kTargetGridZones:
      add(10, 24, 397, 419);
      break;
    case kShipBarZones:
      add(7, 72, 5, 75);
      break;
    case kRoundBarZones:
      add(24, 24, 5, 27);
      // Zone 24 ends at pixel 579; zone 25 is wider than the step and has to be added by itself.
      spans.push_back({581, 638});
      break;
    case kYesNoZones:
      add(2, 72, 5, 75);
      break;
  }
  return spans;
}

// Gives the number of the span that holds v, counted from 1, or 0 when none does, to match what
// the click functions return.
int Expected(const std::vector<Span>& spans, int v) {
  for (size_t i = 0; i < spans.size(); ++i)
    if (spans[i].first <= v && v <= spans[i].last) return static_cast<int>(i) + 1;
  return 0;
}

const ClickZones kZones = FillClickZones(8, 16);

TEST(ClickZonesTest, EveryScreenRowFallsInTheClickRowOfTheTable) {
  std::vector<Span> rows;
  for (int r = 1; r <= 11; ++r) rows.push_back(RowSpan(r));
  for (int y = -1; y <= 480; ++y) EXPECT_EQ(ClickRow(kZones, y), Expected(rows, y)) << "y " << y;
}

TEST(ClickZonesTest, EveryScreenColumnFallsInTheZoneOfItsSet) {
  for (int set = 1; set <= 6; ++set) {
    const std::vector<Span> spans = ZoneSpans(set);
    // One zone past the filled ones where the table has one: empty entries match nothing.
    const int last = std::min(static_cast<int>(spans.size()), 24);
    // Starts and ends one pixel outside the 640 wide screen, so both edges are checked for
    // matching nothing.
    for (int x = -1; x <= 640; ++x)
      EXPECT_EQ(ClickColumn(kZones, set, last, x), Expected(spans, x))
          << "set " << set << " x " << x;
  }
}

struct NamedPress {
  const char* what;
  int set, x, zone;
};

TEST(ClickZonesTest, BoundsAreExclusiveAndTheYesNoZonesFollowTheShipBar) {
  const NamedPress cases[] = {
      {"own column 1 from its first pixel", kOwnGridZones, 5, 1},
      {"own column 1 on its right bound", kOwnGridZones, 21, 0},
      {"the last three pixels of own cell 3", kOwnGridZones, 69, 0},
      {"the last three pixels of own cell 3", kOwnGridZones, 71, 0},
      {"own column 3 at its last pixel", kOwnGridZones, 68, 3},
      {"left of the Yes cell counts as Yes", kYesNoZones, 5, 1},
      {"left of the Yes cell counts as Yes", kYesNoZones, 31, 1},
      {"between the zones", kYesNoZones, 76, 0},
      {"the last pixels of the Yes cell count as No", kYesNoZones, 77, 2},
      {"the last pixels of the Yes cell count as No", kYesNoZones, 79, 2},
      {"right of the No cell counts as No", kYesNoZones, 147, 2},
      {"past the No zone", kYesNoZones, 148, 0},
      {"ERASE", kRoundBarZones, 600, 25},
  };
  // The 24 is the index of the last entry to try, counted from 0, which is why ERASE can come back
  // as zone 25.
  for (const NamedPress& c : cases)
    EXPECT_EQ(ClickColumn(kZones, c.set, 24, c.x), c.zone) << c.what << ", x " << c.x;
  EXPECT_EQ(ClickRow(kZones, 56), 0) << "the top bound of click row 1";
  EXPECT_EQ(ClickRow(kZones, 57), 1);
  EXPECT_EQ(ClickRow(kZones, 416), 0) << "text row 26, the bars' top border";
}

// GetClick on the placement's zone sets, run until `wanted` presses were reported.
class GetClickTest : public sea_test::SeaGame {
 protected:
  struct Report {
    int x, y;
    double start_s, end_s;
  };
  std::vector<Report> reports;
  // Calls that waited more than a moment, reported or not.
  std::vector<Report> long_calls;

  void Poll(int wanted, double busy_first_s = 0) {
    machine->Run([&](Machine& m) {
      SeaState sea;
      SetScreen(m, sea.cell_w, sea.cell_h, sea.screen_w, sea.screen_h);
      sea.click_zones = FillClickZones(sea.cell_w, sea.cell_h);
      sea.right_button_code = -1;
      MouseReset(m, sea.mouse_present_code);
      // Busy and not polling: a click now leaves its release counted.
      m.WaitUntil(busy_first_s);
      while (static_cast<int>(reports.size()) < wanted) {
        sea.grid_set = kOwnGridZones;
        sea.grid_last = 9;
        sea.bar_set = kShipBarZones;
        sea.bar_last = 6;
        // Cleared before each call, so an old click is not counted again when nothing is pressed.
        sea.click_x = sea.click_y = 0;
        const double start_s = m.Now();
        GetClick(m, sea);
        Report r{sea.click_x, sea.click_y, start_s, m.Now()};
        // Either coordinate is enough, because a right press arrives as (-1, 0).
        if (r.x != 0 || r.y != 0) reports.push_back(r);
        if (r.end_s - start_s > 0.01) long_calls.push_back(r);
      }
    });
  }
};

// The button is never released, so three reports near 0.1 s show that no call waits for a release.
TEST_F(GetClickTest, ARightPressIsReportedAtOnceAndAgainWhileHeld) {
  script().At(0.1).Move(100, 100).Press(MouseButton::kRight);
  Poll(3);
  ASSERT_EQ(reports.size(), 3u);
  for (const Report& r : reports) {
    EXPECT_EQ(r.x, -1);
    EXPECT_EQ(r.y, 0);
    EXPECT_NEAR(r.end_s, 0.1, 0.01);
  }
}

// The pointer is at (60, 104), column 3 of row 2, yet x must be -1. No long call means the left
// button's release was not waited for.
TEST_F(GetClickTest, BothButtonsCountAsTheRight) {
  script()
      .At(0.1)
      .Move(24 * 3 - 12, 32 * 2 + 40)
      .Press(MouseButton::kLeft)
      .Press(MouseButton::kRight);
  Poll(1);
  EXPECT_EQ(reports.at(0).x, -1);
  EXPECT_TRUE(long_calls.empty());
}

TEST_F(GetClickTest, ALeftPressIsReportedAfterItsRelease) {
  script().At(0.1).Move(24 * 3 - 12, 32 * 2 + 40).Press().At(0.6).Release();
  Poll(1);
  EXPECT_EQ(reports.at(0).x, 3);
  EXPECT_EQ(reports.at(0).y, 2);
  EXPECT_NEAR(reports.at(0).end_s, 0.6, 0.01);
}

// A y of 10 is above click row 1, which starts at 57. The left press gives no report, so the right
// press at 0.7 is what lets Poll(1) return.
TEST_F(GetClickTest, APressOffEveryZoneReportsNothingButStillWaitsForTheRelease) {
  script().At(0.1).Move(300, 10).Press().At(0.6).Release();
  script().At(0.7).Press(MouseButton::kRight);
  Poll(1);
  ASSERT_EQ(long_calls.size(), 1u);
  EXPECT_EQ(long_calls[0].x, 0);
  EXPECT_EQ(long_calls[0].y, 0);
  EXPECT_NEAR(long_calls[0].start_s, 0.1, 0.01);
  EXPECT_NEAR(long_calls[0].end_s, 0.6, 0.01);
}

// The first click comes and goes before polling starts at 0.5. The later press at (108, 168) is
// column 5 of row 4, and both reports must name it.
TEST_F(GetClickTest, AClickWhileBusyMakesTheNextPressCountTwice) {
  script().At(0.1).Click(500, 300);
  script().At(0.7).Move(24 * 5 - 12, 32 * 4 + 40).Press().At(1.5).Release();
  Poll(2, 0.5);
  ASSERT_EQ(reports.size(), 2u);
  // The left-over release ends the first wait at once; the second waits for the real one.
  EXPECT_EQ(reports[0].x, 5);
  EXPECT_EQ(reports[0].y, 4);
  EXPECT_NEAR(reports[0].end_s, 0.7, 0.01);
  EXPECT_EQ(reports[1].x, 5);
  EXPECT_EQ(reports[1].y, 4);
  EXPECT_NEAR(reports[1].end_s, 1.5, 0.01);
}

}  // namespace
