/*
 * Plays the placement phase through the mouse and reads the outcome from the text screen, the
 * pixels and the beeps. A test first queues its clicks, pauses and checks in the script; the game
 * runs only when Leave adds F10 to the end of that script and calls RunGame, so the queued checks
 * run inside that call. Beeps are counted from the start of the game, which is why the expected
 * number climbs through a test. Placement starts with type 6, B1, chosen.
 */
#include <gtest/gtest.h>

#include <string>

#include "seabattle/ships.h"
#include "tests/seabattle/whole_game_player.h"

namespace {

using platform::MouseButton;
using platform::RunResult;
using sea_test::ArrowShown;
using sea_test::OwnSquare;
using sea_test::ShipBarCell;
using sea_test::Square;

constexpr int kDelete = 0;
const std::string kPlaceMessage =
    "Select & place ships in grid with left button - Press right button when done!";
const std::string kIncomplete = "Some ships incomplete - try again";
const std::string kNotInLine = "Some ships not in consecutive spaces-try again";

class PlacementTest : public sea_test::SeaGame {
 protected:
  // The ShipBar cell of `type` (0 = DELETE).
  void Choose(int type) { Click(ShipBarCell(type == kDelete ? 6 : 6 - type)); }
  void Put(Square s) { Click(OwnSquare(s)); }
  // Checks made once the program has taken the clicks before them (and a beep has ended).
  void Then(std::function<void()> check) { script().After(0.3).Call(std::move(check)); }
  // The first click has to wait for the arrow, the sign that the game has its screen up and takes
  // the mouse.
  void Ready() {
    script().When([this] { return ArrowShown(*machine); });
  }
  // Has to come last in a test, because the script must be complete before RunGame plays it. F10
  // leads back to the menu, hence the kStarted outcome the tests expect.
  RunResult Leave() {
    script().After(0.05).Extended(platform::scan::kF10);
    return RunGame();
  }
  // Cells are two characters wide with a line between them: square (1,1) is read at row 5, column
  // 2, and square (10,10) at row 23, column 29.
  std::string Cell(Square s) const { return machine->text().ReadBack(2 * s.y + 3, 3 * s.x - 1, 2); }
  // The count of `type` on the panel.
  std::string Count(int type) const { return machine->text().ReadBack(20 - type, 53, 3); }
  std::string Panel() const { return machine->text().ReadBack(11, 45, 16); }
  std::string Message() const { return machine->text().ReadRow(29); }
  int Beeps() const {
    int n = 0;
    for (const platform::SoundItem& s : hb->sounds())
      n += s.kind == platform::SoundItem::Kind::kBeep;
    return n;
  }
  // The text may not be longer than 80 characters, or the unsigned subtraction wraps to a huge
  // length.
  static std::string Padded(const std::string& text) {
    return text + std::string(80 - text.size(), ' ');
  }
};

TEST_F(PlacementTest, TheShipBarChoosesTheTypeAndDeleteShowsTwoBlanks) {
  Ready();
  const char* codes[7] = {"  ", "S2", "S1", "C2", "C1", "B2", "B1"};
  // Type 6 is already chosen at the start and would prove nothing if clicked first, so it comes
  // last, after a change away from it.
  for (int type : {5, 4, 3, 2, 1, kDelete, 6}) {
    Choose(type);
    // `type` is captured by value because the check runs long after this loop has ended; `codes`
    // can be a reference, as it lives until Leave returns.
    Then([this, type, &codes] { EXPECT_EQ(Panel(), std::string("Current Type: ") + codes[type]); });
  }
  EXPECT_EQ(Leave().outcome, RunResult::Outcome::kStarted);
  EXPECT_EQ(Beeps(), 0);
}

TEST_F(PlacementTest, SquaresArePutDownCountedAndTakenAwayAndRefusedClicksBeep) {
  Ready();
  Choose(1);
  Put({1, 1});
  Put({2, 1});
  Then([this] {
    EXPECT_EQ(Cell({1, 1}), "S2");
    EXPECT_EQ(Cell({2, 1}), "S2");
    EXPECT_EQ(Count(1), " 2 ");
    EXPECT_EQ(Beeps(), 0);
  });
  Put({3, 1});  // the ship is complete
  Then([this] {
    EXPECT_EQ(Cell({3, 1}), "  ");
    EXPECT_EQ(Beeps(), 1);
  });
  Choose(2);
  Put({1, 1});  // the square is taken
  Then([this] {
    EXPECT_EQ(Cell({1, 1}), "S2");
    EXPECT_EQ(Count(2), " 0 ");
    EXPECT_EQ(Beeps(), 2);
  });
  Choose(kDelete);
  Put({5, 5});  // water
  Then([this] { EXPECT_EQ(Beeps(), 3); });
  // DELETE clears the square whichever ship holds it: S2's count drops from 2 to 1, although S1
  // was the type chosen before.
  Put({1, 1});
  Then([this] {
    EXPECT_EQ(Cell({1, 1}), "  ");
    // The lines on both sides of the erased cell have to survive.
    EXPECT_EQ(machine->text().ReadBack(5, 1, 4), "\xB3  \xB3");
    EXPECT_EQ(Count(1), " 1 ");
    EXPECT_EQ(Panel(), "Current Type:   ");
  });
  // Placing the fifth square of a B ship changes nothing either.
  Choose(6);
  for (int y = 1; y <= 5; ++y) Put({8, y});
  Then([this] {
    EXPECT_EQ(Count(6), " 4 ");
    EXPECT_EQ(Cell({8, 5}), "  ");
    EXPECT_EQ(Beeps(), 4);
  });
  EXPECT_EQ(Leave().outcome, RunResult::Outcome::kStarted);
}

TEST_F(PlacementTest, ACheckBeforeAnySquareFindsShipsIncompleteAndPlacementGoesOn) {
  Ready();
  RightClick();
  // Half a second falls inside the refusal, which lasts 1.25 seconds; another second later it is
  // over and the prompt is back.
  script().After(0.5).Call([this] {
    EXPECT_EQ(Message(), Padded(kIncomplete));
    EXPECT_EQ(Beeps(), 1);
  });
  script().After(1.0).Call([this] { EXPECT_EQ(Message(), Padded(kPlaceMessage)); });
  Put({4, 4});
  Then([this] { EXPECT_EQ(Cell({4, 4}), "B1"); });
  EXPECT_EQ(Leave().outcome, RunResult::Outcome::kStarted);
  EXPECT_EQ(Beeps(), 1);
}

TEST_F(PlacementTest, ABentShipIsRefusedAndEverySquareStaysWhereItWas) {
  sea_test::Fleet fleet = sea_test::CornerFleet();
  fleet[3] = {{1, 3}, {2, 3}, {2, 4}};  // C2 as an L
  // C1 gets a straight row of its own, which leaves the bent C2 as the one reason for the refusal.
  fleet[4] = {{1, 8}, {2, 8}, {3, 8}};
  // PlaceFleet also asks for the check, which is why no right click follows here.
  PlaceFleet(fleet);
  script().After(0.5).Call([this] { EXPECT_EQ(Message(), Padded(kNotInLine)); });
  script().After(1.0).Call([this, fleet] {
    EXPECT_EQ(Message(), Padded(kPlaceMessage));
    for (int t = 1; t <= 6; ++t) {
      for (Square s : fleet[t]) EXPECT_EQ(Cell(s), seabattle::kShipCode[t]);
      // The panel shows a blank, the digit and a blank, so four squares read " 4 ". The outer
      // parentheses keep the macro from splitting the braced list at its commas.
      EXPECT_EQ(Count(t),
                (std::string{' ', static_cast<char>('0' + seabattle::kShipSize[t]), ' '}));
    }
    // The last type chosen stays.
    EXPECT_EQ(Panel(), "Current Type: S2");
  });
  EXPECT_EQ(Leave().outcome, RunResult::Outcome::kStarted);
  EXPECT_EQ(Beeps(), 1);
}

TEST_F(PlacementTest, HoldingTheRightButtonRepeatsTheRefusalWhileItIsDown) {
  Ready();
  // Refusals begin at about 0, 1.25 and 2.5 seconds after the press. The release at 2.6 falls in
  // the third, which ends at 3.75, before the message is read at 4.1.
  script().After(0.05).Move(300, 200).Press(MouseButton::kRight);
  // Each refusal is a quarter-second beep and a one-second hold.
  script().After(2.6).Release(MouseButton::kRight);
  script().After(1.5).Call([this] { EXPECT_EQ(Message(), Padded(kPlaceMessage)); });
  EXPECT_EQ(Leave().outcome, RunResult::Outcome::kStarted);
  EXPECT_EQ(Beeps(), 3);
}

TEST_F(PlacementTest, AClickDuringTheHoldMakesTheNextPressActTwice) {
  Ready();
  RightClick();
  Click({500, 300}, 0.3);  // during the hold, off every zone
  // Comes about 1.5 seconds after the right click, when the 1.25 seconds of the refusal are over.
  // The first action puts B1 down, so the second can show only as a beep, with the count staying
  // at 1.
  script().After(1.2).Move(OwnSquare({3, 3}).x, OwnSquare({3, 3}).y).Press();
  script().After(0.5).Release();
  Then([this] {
    EXPECT_EQ(Cell({3, 3}), "B1");
    EXPECT_EQ(Count(6), " 1 ");
    // The refusal's beep, then the same press again on the square it just took.
    EXPECT_EQ(Beeps(), 2);
  });
  EXPECT_EQ(Leave().outcome, RunResult::Outcome::kStarted);
}

TEST_F(PlacementTest, AnAcceptedFleetIsPaintedInItsColoursWithGapsBetweenTheBoxes) {
  const sea_test::Fleet fleet = sea_test::CornerFleet();
  PlaceFleet(fleet);
  // Set inside the scripted check. Were the message missing, the expectations there would not run
  // at all, and this flag is what reports it.
  bool painted = false;
  script()
      .When([this] { return Message().starts_with("Computer deploying ships..."); })
      .Call([this, &fleet, &painted] {
        painted = true;
        const platform::Screen& screen = machine->screen();
        EXPECT_FALSE(machine->screen().frame().pointer().visible);
        for (int t = 1; t <= 6; ++t) {
          const int colour = seabattle::kShipColour[t];
          for (Square s : fleet[t]) {
            // A box is 23 pixels wide and 31 high on a grid of 24 by 32: square (1,1) covers x 5
            // to 27 and y 56 to 86. One column and one row stay free, so the pixels just beyond
            // the right and lower edges differ even beside a square of the same ship.
            const int left = 24 * s.x - 19, top = 32 * s.y + 24;
            const int right = 24 * s.x + 3, bottom = 32 * s.y + 54;
            EXPECT_EQ(screen.Point(left, top), colour) << t;
            EXPECT_EQ(screen.Point(right, bottom), colour) << t;
            EXPECT_EQ(screen.Point((left + right) / 2, (top + bottom) / 2), colour) << t;
            EXPECT_NE(screen.Point(right + 1, top), colour) << t;
            EXPECT_NE(screen.Point(left, bottom + 1), colour) << t;
          }
        }
        // Water stays unpainted.
        EXPECT_EQ(screen.Point(24 * 8 - 8, 32 * 8 + 40), 0);
      });
  EXPECT_EQ(Leave().outcome, RunResult::Outcome::kStarted);
  EXPECT_TRUE(painted);
  EXPECT_EQ(Beeps(), 0);
}

struct PressCase {
  const char* name;
  int x, y;
  int square_x;  // the square of column x in row 1 that the press puts down; 0 for none
};

// PlacementTest is already a gtest fixture, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class PlacementPressTest : public PlacementTest, public ::testing::WithParamInterface<PressCase> {};

TEST_P(PlacementPressTest, APressOnAZoneBoundPutsNothingDown) {
  const PressCase& c = GetParam();
  Ready();
  Click({c.x, c.y});
  Then([this, &c] {
    // Looks at all ten squares of the row, so a press that lands in a wrong column is caught too.
    for (int x = 1; x <= 10; ++x)
      EXPECT_EQ(Cell({x, 1}), x == c.square_x ? "B1" : "  ") << "square " << x;
    EXPECT_EQ(Count(6), c.square_x == 0 ? " 0 " : " 1 ");
  });
  EXPECT_EQ(Leave().outcome, RunResult::Outcome::kStarted);
  // A press beside the squares is ignored silently, unlike a refused one on a square.
  EXPECT_EQ(Beeps(), 0);
}

// The bounds themselves lie outside. Column 1 takes x from 5 to 20 and row 1 takes y from 57 to
// 86; column 10 lies 9 * 24 pixels further right, so its last pixel is 236 and 237 is already
// refused.
INSTANTIATE_TEST_SUITE_P(Presses, PlacementPressTest,
                         ::testing::Values(PressCase{"FirstPixelOfColumnOne", 5, 57, 1},
                                           PressCase{"LeftBoundOfColumnOne", 4, 70, 0},
                                           PressCase{"LastPixelOfColumnOne", 20, 86, 1},
                                           PressCase{"RightBoundOfColumnOne", 21, 70, 0},
                                           PressCase{"LastPixelOfOwnCellOne", 23, 70, 0},
                                           PressCase{"TopBoundOfRowOne", 10, 56, 0},
                                           PressCase{"BottomBoundOfRowOne", 10, 87, 0},
                                           PressCase{"RightBoundOfColumnTen", 24 * 9 + 21, 70, 0},
                                           PressCase{"ColumnTen", 24 * 9 + 20, 70, 10}),
                         [](const ::testing::TestParamInfo<PressCase>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
