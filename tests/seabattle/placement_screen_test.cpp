/*
 * Each test draws on a simulated machine and reads text back from its screen, comparing rows,
 * columns and line characters exactly. One test starts the whole game with scripted events; the
 * others go through Draw, which prepares the screen, colour and pointer and hands a fresh SeaState
 * to the drawing routines under test. What is drawn outlives the run, so screen and beeps can be
 * checked afterwards, while the SeaState ends with the run and has to be checked inside it.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "menu/mouse_services.h"
#include "seabattle/placement.h"
#include "seabattle/sea_screen.h"
#include "seabattle/sea_state.h"
#include "tests/seabattle/whole_game_player.h"

namespace {

using platform::Machine;
using platform::RunResult;
using seabattle::SeaState;

std::string Times(int n, const std::string& chunk) {
  std::string s;
  for (int i = 0; i < n; ++i) s += chunk;
  return s;
}

// Globals in one source file are initialised in the order they stand, so these two pieces have to
// come before the grid lines built from them.
const std::string kH = "\xC4", kV = "\xB3";
// A grid is 31 columns wide: ten cells of two characters and the eleven lines around them. For the
// top edge that is 1 + 9 * 3 + 2 + 1.
const std::string kGridTop = "\xDA" + Times(9, kH + kH + "\xC2") + kH + kH + "\xBF";
const std::string kGridCells = kV + Times(10, "  " + kV);
const std::string kGridRule = "\xC3" + Times(9, kH + kH + "\xC5") + kH + kH + "\xB4";
const std::string kGridBottom = "\xC0" + Times(9, kH + kH + "\xC1") + kH + kH + "\xD9";

class PlacementScreenTest : public sea_test::SeaGame {
 protected:
  std::string Cells(int row, int col, int count) const {
    return machine->text().ReadBack(row, col, count);
  }
  // Counts from the start of the test, not from the last call, and leaves out sounds of other
  // kinds.
  int Beeps() const {
    int n = 0;
    for (const platform::SoundItem& s : hb->sounds())
      n += s.kind == platform::SoundItem::Kind::kBeep;
    return n;
  }
  // Runs `draw` on the sea battle's screen, the pointer reset as at start.
  RunResult Draw(const std::function<void(Machine&, SeaState&)>& draw) {
    return machine->Run([&](Machine& m) {
      SeaState sea;
      seabattle::SetScreen(m, sea.cell_w, sea.cell_h, sea.screen_w, sea.screen_h);
      m.text().SetColour(14);
      MouseReset(m, sea.mouse_present_code);
      draw(m, sea);
    });
  }
};

TEST_F(PlacementScreenTest, TitleGridPanelShipBarAndMessage) {
  // The script is only queued here and plays while RunGame runs at the end of the test; the
  // arrow's appearance tells it that the opening screen stands.
  script().When([this] { return sea_test::ArrowShown(*machine); }).Call([this] {
    EXPECT_EQ(Row(1), std::string(32, ' ') + "BRASKELMOVIGAN" + std::string(34, ' '));
    EXPECT_EQ(Cells(4, 1, 32), kGridTop + " ");
    // Cells and rules alternate: ten rows of cells on the odd rows 5 to 23, nine rules on the even
    // rows between them.
    for (int row = 5; row <= 23; row += 2) EXPECT_EQ(Cells(row, 1, 31), kGridCells) << row;
    for (int row = 6; row <= 22; row += 2) EXPECT_EQ(Cells(row, 1, 31), kGridRule) << row;
    EXPECT_EQ(Cells(24, 1, 31), kGridBottom);
    EXPECT_EQ(Cells(11, 45, 17), "Current Type: B1 ");
    EXPECT_EQ(Cells(12, 46, 14), "Squares  Used:");
    const char* counts[] = {"B1  0", "B2  0", "C1  0", "C2  0", "S1  0", "S2  0"};
    // Type t has its count in row 20 - t, from B1 (6) in row 14 to S2 (1) in row 19.
    for (int i = 0; i < 6; ++i) EXPECT_EQ(Cells(14 + i, 49, 7), " " + std::string(counts[i]) + " ");
    // Seven boxes of eight characters and their eight lines make 64 columns; the remaining 16 have
    // to be blank.
    EXPECT_EQ(Row(26), "\xDA" + Times(6, Times(8, kH) + "\xC2") + Times(8, kH) + "\xBF" +
                           std::string(16, ' '));
    EXPECT_EQ(Row(27), kV + "    B1  " + kV + "   B2   " + kV + "   C1   " + kV + "   C2   " + kV +
                           "   S1   " + kV + "   S2   " + kV + " DELETE " + kV +
                           std::string(16, ' '));
    EXPECT_EQ(Row(28), "\xC0" + Times(6, Times(8, kH) + "\xC1") + Times(8, kH) + "\xD9" +
                           std::string(16, ' '));
    EXPECT_EQ(Row(29),
              "Select & place ships in grid with left button - Press right button when done!   ");
    EXPECT_EQ(machine->screen().frame().palette()[0], 48 * 65536);
    EXPECT_EQ(machine->text().colour(), 14);
    EXPECT_FALSE(machine->text().cursor_shown());
  });
  script().After(0.1).Extended(platform::scan::kF10);
  EXPECT_EQ(RunGame().outcome, RunResult::Outcome::kStarted);
}

TEST_F(PlacementScreenTest, AMessageReplacesALongerOneAndLeavesTheCursorBehindIt) {
  Draw([](Machine& m, SeaState& sea) {
    sea.message_text = std::string(79, 'x');
    seabattle::ShowMessage(m, sea);
    sea.message_text = "Short";
    seabattle::ShowMessage(m, sea);
  });
  EXPECT_EQ(Row(29), "Short" + std::string(75, ' '));
  EXPECT_EQ(machine->text().Row(), 29);
  // The row is blank up to column 80, yet the cursor stands right after the five letters, so
  // whatever is printed next continues the message.
  EXPECT_EQ(machine->text().Column(), 6);
  EXPECT_EQ(Beeps(), 0);
}

TEST_F(PlacementScreenTest, AnErrorMessageBeepsHoldsASecondAndBlanksRowTwentyFive) {
  double shown_s = 0;
  Draw([&](Machine& m, SeaState& sea) {
    // Gives row 25 something to lose, so that the blank row found below is the message's doing.
    m.text().Locate(25, 50);
    m.text().Print("Press right button when done");
    sea.message_text = "Some ships incomplete - try again";
    sea.message_is_error = true;
    const double start_s = m.Now();
    seabattle::ShowMessage(m, sea);
    shown_s = m.Now() - start_s;
    // ShowMessage clears the flag itself; if it stayed set, the next ordinary message would beep
    // and hold as well.
    EXPECT_FALSE(sea.message_is_error);
  });
  EXPECT_EQ(Beeps(), 1);
  // The beep's quarter second, then the hold.
  EXPECT_NEAR(shown_s, 1.25, 0.02);
  EXPECT_EQ(Row(25), std::string(80, ' '));
  EXPECT_EQ(Cells(29, 1, 34), "Some ships incomplete - try again ");
}

TEST_F(PlacementScreenTest, AKeyEndsTheHoldOfAnErrorMessage) {
  double shown_s = 0;
  // Half a second lies after the quarter-second beep and well before the normal end at 1.25
  // seconds, so the key falls in the hold.
  script().At(0.5).Key('a');
  Draw([&](Machine& m, SeaState& sea) {
    sea.message_text = "Some ships not in consecutive spaces-try again";
    sea.message_is_error = true;
    seabattle::ShowMessage(m, sea);
    shown_s = m.Now();
  });
  EXPECT_NEAR(shown_s, 0.5, 0.02);
}

TEST_F(PlacementScreenTest, TheCheckPrintsItsMessageAndADotPerShipType) {
  bool accepted = false;
  Draw([&](Machine& m, SeaState& sea) {
    const sea_test::Fleet fleet = sea_test::CornerFleet();
    // Board and square counts are stored separately, so a fleet set up by hand has to enter both,
    // the counts in row 2 of the table.
    for (int t = 1; t <= 6; ++t) {
      for (sea_test::Square s : fleet[t]) sea.board[seabattle::kPlayerFleet][s.x][s.y] = t;
      sea.ship_table[2][t] = static_cast<int16_t>(fleet[t].size());
    }
    accepted = seabattle::ValidatePlacement(m, sea);
  });
  EXPECT_TRUE(accepted);
  // The message's own three points, then one dot per type.
  EXPECT_EQ(Row(29), "Validating placement..." + std::string(6, '.') + std::string(51, ' '));
  EXPECT_EQ(Beeps(), 0);
}

TEST_F(PlacementScreenTest, TheTargetGridFillsColumnsFiftyToEighty) {
  Draw([](Machine& m, SeaState&) {
    m.text().Locate(25, 1);
    // The grid reaches column 80, where printing could run on into the next row; the '='
    // characters below it would show any spill.
    m.text().Print(std::string(80, '='));
    seabattle::DrawTargetGrid(m);
  });
  EXPECT_EQ(Cells(4, 49, 32), " " + kGridTop);
  EXPECT_EQ(Cells(13, 49, 32), " " + kGridCells);
  EXPECT_EQ(Cells(24, 49, 32), " " + kGridBottom);
  EXPECT_EQ(Row(25), std::string(80, '='));
}

TEST_F(PlacementScreenTest, ThePostingBoardWipesThePanelBesideIt) {
  Draw([](Machine& m, SeaState& sea) {
    // Type 6 makes the panel read "Current Type: B1" from column 45 on. The board wipes up to
    // column 56, so of that line just the last four characters, from column 57, are left.
    sea.current_type = 6;
    seabattle::DrawPlacementScreen(m, sea);
    seabattle::DrawPostingBoard(m);
  });
  // The board widens by one cell after every second ship: 10 columns for S1 and S2, 13 for C1 and
  // C2, 16 for B1 and B2. That is one cell for the label and one for each square of the ship.
  const std::string lines[13] = {
      "\xDA" + Times(2, kH + kH + "\xC2") + kH + kH + "\xBF", kV + Times(3, "  " + kV),
      "\xC3" + Times(2, kH + kH + "\xC5") + kH + kH + "\xB4", kV + Times(3, "  " + kV),
      "\xC3" + Times(3, kH + kH + "\xC5") + kH + kH + "\xBF", kV + Times(4, "  " + kV),
      "\xC3" + Times(3, kH + kH + "\xC5") + kH + kH + "\xB4", kV + Times(4, "  " + kV),
      "\xC3" + Times(4, kH + kH + "\xC5") + kH + kH + "\xBF", kV + Times(5, "  " + kV),
      "\xC3" + Times(4, kH + kH + "\xC5") + kH + kH + "\xB4", kV + Times(5, "  " + kV),
      "\xC0" + Times(4, kH + kH + "\xC1") + kH + kH + "\xD9",
  };
  const char* labels[6] = {"S1", "S2", "C1", "C2", "B1", "B2"};
  for (int i = 0; i < 13; ++i) {
    std::string line = lines[i];
    if (i % 2 == 1) line.replace(1, 2, labels[i / 2]);
    line.resize(24, ' ');
    EXPECT_EQ(Cells(8 + i, 33, 24), line) << "row " << 8 + i;
  }
  // What the panel left beyond column 56.
  EXPECT_EQ(Cells(11, 57, 4), ": B1");
}

TEST_F(PlacementScreenTest, TheRoundBarNumbersItsCellsAndEndsInErase) {
  Draw([](Machine& m, SeaState&) { seabattle::DrawRoundBar(m); });
  std::string numbers = kV;
  for (int n = 1; n <= 24; ++n) {
    // Room for two digits and the closing zero. The width of 2 puts a blank before 1 to 9, so the
    // cells stay equally wide.
    char number[3];
    std::snprintf(number, sizeof number, "%2d", n);
    numbers += number + kV;
  }
  EXPECT_EQ(Row(26), "\xDA" + Times(24, kH + kH + "\xC2") + Times(5, kH) + "\xBF ");
  EXPECT_EQ(Row(27), numbers + "ERASE" + kV + " ");
  EXPECT_EQ(Row(28), "\xC0" + Times(24, kH + kH + "\xC1") + Times(5, kH) + "\xD9 ");
}

TEST_F(PlacementScreenTest, TheYesNoBoxBlanksRowsTwentyFiveToTwentyEightAroundIt) {
  Draw([](Machine& m, SeaState&) {
    seabattle::DrawRoundBar(m);
    m.text().Locate(25, 50);
    m.text().Print("  You have 6 shots this round");
    m.text().Locate(29, 1);
    // The box's last blanks overwrite nine of these twelve characters from the left, which leaves
    // "ns!".
    m.text().Print("Player wins!");
    seabattle::DrawYesNoBox(m);
  });
  const std::string pad(62, ' ');
  EXPECT_EQ(Row(25), std::string(80, ' '));
  EXPECT_EQ(Row(26), "   \xDA" + Times(6, kH) + "\xC2" + Times(6, kH) + "\xBF" + pad);
  EXPECT_EQ(Row(27), "   " + kV + " Yes  " + kV + "  No  " + kV + pad);
  EXPECT_EQ(Row(28), "   \xC0" + Times(6, kH) + "\xC1" + Times(6, kH) + "\xD9" + pad);
  // The last row's blanks run on into row 29.
  EXPECT_EQ(Cells(29, 1, 12), "         ns!");
}

TEST_F(PlacementScreenTest, ABlankCodeErasesACellAndLeavesItsLines) {
  Draw([](Machine& m, SeaState& sea) {
    seabattle::DrawOwnGrid(m);
    sea.current_type = 4;
    // Two neighbouring squares are filled and one is erased, so the check can tell a blanked cell
    // from a cleared row. Grid column 10 starts at text column 29, grid column 9 at 26.
    seabattle::PlotName(m, sea, 10, 10);
    seabattle::PlotName(m, sea, 9, 10);
    sea.current_type = 0;
    seabattle::PlotName(m, sea, 10, 10);
  });
  EXPECT_EQ(Cells(23, 25, 7), kV + "C1" + kV + "  " + kV);
  EXPECT_EQ(Cells(22, 28, 4), "\xC5" + kH + kH + "\xB4");
  EXPECT_EQ(Cells(24, 28, 4), "\xC1" + kH + kH + "\xD9");
}

}  // namespace
