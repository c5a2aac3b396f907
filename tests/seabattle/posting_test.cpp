// The posting board between rounds: round numbers into the pyramid, the RoundBar and ERASE,
// clicks beside the pyramid, and the right button on to the computer's turn.
#include <gtest/gtest.h>

#include <string>

#include "tests/seabattle/whole_game_player.h"

namespace sea_test {
namespace {

class Posting : public SeaGame {
 protected:
  void SetUp() override {
    PlaceFleet(BottomRightFleet());
    FireVolley({{1, 1}, {1, 2}, {1, 3}, {1, 4}, {1, 5}, {1, 6}});
    script().When([this] { return ArrowShown(*machine); });
  }
  void Expect(int row, int col, const std::string& shown) {
    script().After(0.1).Call([this, row, col, shown] {
      EXPECT_EQ(text().ReadBack(row, col, static_cast<int>(shown.size())), shown)
          << row << "," << col;
    });
  }
};

TEST_F(Posting, WritesTheRoundChosenIntoThePyramid) {
  Expect(21, 34, "Posting Round=");
  Expect(22, 38, "\" 1\"");
  Expect(25, 50, " Press right button when done ");
  Click(PostingSquare(3, 1));  // the current round by default
  Expect(9, 37, " 1");
  Click(RoundBarCell(12));
  Expect(22, 38, "\"12\"");
  Click(PostingSquare(8, 4));
  Expect(19, 46, "12");
  Click(kEraseCell);
  Expect(22, 38, "\"  \"");
  Click(PostingSquare(3, 1));
  Expect(9, 37, "  ");
  RightClick();
  // The label goes, the notes stay through the computer's turn.
  script().When([this] { return text().ReadBack(29, 1, 11) == "Thinking..."; }).Call([this] {
    EXPECT_EQ(text().ReadBack(21, 33, 15), std::string(15, ' '));
    EXPECT_EQ(text().ReadBack(22, 33, 15), std::string(15, ' '));
    EXPECT_EQ(text().ReadBack(19, 46, 2), "12");
    EXPECT_EQ(text().ReadBack(25, 50, 30), " Press right button when done ");
  });
  // The next posting starts from its own round again.
  FireVolley({{2, 1}, {2, 2}, {2, 3}, {2, 4}, {2, 5}, {2, 6}});
  script().When([this] { return ArrowShown(*machine); });
  Expect(22, 38, "\" 2\"");
  Click(PostingSquare(4, 2));
  Expect(11, 40, " 2");
  script().Extended(platform::scan::kF10);
  RunGame();
}

TEST_F(Posting, ClicksBesideThePyramidDoNothing) {
  std::string screen;
  size_t sounds = 0;
  script().Call([&] {
    screen = text().ReadScreen();
    sounds = hb->sounds().size();
  });
  for (Point p : {PostingSquare(3, 3), PostingSquare(4, 4), PostingSquare(6, 4),
                  PostingSquare(2, 1), PostingSquare(9, 1), PostingSquare(10, 2), Point{200, 200}})
    Click(p);
  script().After(0.1).Call([&] {
    EXPECT_EQ(text().ReadScreen(), screen);
    EXPECT_EQ(hb->sounds().size(), sounds);
    EXPECT_TRUE(ArrowShown(*machine));
  });
  // The right button at once goes on to the computer's turn.
  RightClick();
  script().When([this] { return text().ReadBack(29, 1, 11) == "Thinking..."; });
  script().Extended(platform::scan::kF10);
  RunGame();
}

}  // namespace
}  // namespace sea_test
