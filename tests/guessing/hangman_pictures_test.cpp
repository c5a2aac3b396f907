// The drawings on their own: the game screen, then each step of the figure, then the stone.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "guessing/hangman_pictures.h"
#include "guessing/hangman_rules.h"
#include "guessing/hangman_state.h"
#include "platform/headless/headless_backend.h"
#include "platform/machine.h"
#include "tests/support/run.h"

namespace hangman {
namespace {

using platform::Machine;

// Calls the drawing functions directly on a headless machine, without the game's questions or
// guesses, and checks the result by pixels and as text. Draw sets the mode and the text colour and
// runs a test's drawing code, in which GallowsScreen comes first, then HangmanStep from 1 upward,
// then Tombstone, since each picture is laid over the one before. The screen stays readable after
// Draw returns, so many checks stand after it. Name must be called before Draw where a name is to
// show. Colour 0 is the blue background here, and 1 is black.
constexpr int kBlue = 0, kBlack = 1, kGreen = 2, kCyan = 3, kRed = 4, kLightGrey = 7, kGrey = 8,
              kWhite = 15;

struct Probe {
  int x, y, colour;
};

class PicturesTest : public ::testing::Test {
 protected:
  platform::HeadlessBackend hb;
  Machine machine{hb};
  HangmanState game;

  // Letters count from 1, so entry 0 is left alone. Five underscores stand for a word of which
  // nothing has been guessed.
  PicturesTest() {
    game.letter_count = 5;
    for (int i = 1; i <= 5; ++i) game.shown_letters[i] = "_";
  }
  // Sets the full name and the form that TombName makes for the stone together, so that the shirt
  // and the stone cannot show different players.
  void Name(const std::string& name) {
    game.player_name = name;
    game.tomb_name = TombName(name);
  }
  // Runs `draw` on the mode as the program sets it, with the text colour white.
  void Draw(const std::function<void(Machine&)>& draw) {
    // The drawing runs inside machine.Run, and `draw` may hold checks of its own that look at the
    // screen between two pictures.
    machine.Run([&draw](Machine& m) {
      m.screen().SetMode();
      m.text().SetColour(kWhite);
      draw(m);
    });
    // Covers failures raised up to this point; a check that fails after Draw has returned saves no
    // frame.
    if (HasFailure()) ADD_FAILURE() << "frame saved as " << kzo_test::SaveFrame(machine, "end");
  }
  int At(int x, int y) const { return machine.screen().Point(x, y); }
  // A copy of the whole frame, row after row, so it keeps the old picture while drawing goes on.
  std::vector<uint8_t> Pixels() const {
    const platform::Frame& f = machine.screen().frame();
    return {f.pixels(), f.pixels() + platform::Frame::kWidth * platform::Frame::kHeight};
  }
  static bool InFigureArea(int x, int y) {
    return x >= FigureArea::kLeft && x <= FigureArea::kRight && y >= FigureArea::kTop &&
           y <= FigureArea::kBottom;
  }
  // Pixels that differ between two frames and lie where `allowed` says they may not.
  static int ChangedOutside(const std::vector<uint8_t>& before, const std::vector<uint8_t>& after,
                            const std::function<bool(int, int)>& allowed) {
    int n = 0;
    for (int y = 0; y < platform::Frame::kHeight; ++y)
      for (int x = 0; x < platform::Frame::kWidth; ++x) {
        // The pixel (x, y) is at y times the width plus x, the order in which Pixels copies the
        // frame.
        const size_t i = static_cast<size_t>(y) * platform::Frame::kWidth + x;
        if (before[i] != after[i] && !allowed(x, y)) ++n;
      }
    return n;
  }
  // The cell shows character c: the glyph's pixels in `colour` and no other pixel in it.
  bool CellShows(int row, int col, unsigned char c, int colour) const {
    // A glyph has one byte a row, with the leftmost pixel in the highest bit: gx 0 reads bit 7 and
    // gx 7 reads bit 0. Rows and columns count from 1, so the cell at row 10, column 26 begins at
    // x 200, y 144.
    const unsigned char* glyph = platform::Glyph(c);
    for (int gy = 0; gy < 16; ++gy)
      for (int gx = 0; gx < 8; ++gx) {
        const bool on = (glyph[gy] >> (7 - gx)) & 1;
        // Fails on a glyph pixel in another colour and on a pixel of `colour` outside the glyph.
        // Which other colours lie around the glyph does not matter, so black letters are found on
        // grey stone.
        if ((At(8 * (col - 1) + gx, 16 * (row - 1) + gy) == colour) != on) return false;
      }
    return true;
  }
  // Reads text from the pixels alone. Codes 32 to 126 are tried in order and the first match is
  // taken; a cell with no pixel of `colour` reads as a blank, and one that matches no character
  // gives a question mark.
  std::string CellsIn(int row, int col, int count, int colour) const {
    std::string shown;
    for (int i = 0; i < count; ++i) {
      char found = '?';
      for (int c = 32; c < 127; ++c)
        if (CellShows(row, col + i, static_cast<unsigned char>(c), colour)) {
          found = static_cast<char>(c);
          break;
        }
      shown += found;
    }
    return shown;
  }
};

TEST_F(PicturesTest, TheGameScreenShowsTheRowsTheGallowsTheBlanksAndThePanel) {
  Draw([this](Machine& m) { GallowsScreen(m, game); });
  const platform::Text& text = machine.text();
  EXPECT_EQ(text.ReadBack(2, 14, 51), "A B C D E F G H I J K L M N O P Q R S T U V W X Y Z");
  EXPECT_EQ(text.ReadBack(3, 14, 49), "I----------U N U S E D   L E T T E R S----------I");
  // A blank takes two cells, an underscore and a space, so five of them fill columns 40 to 49.
  EXPECT_EQ(text.ReadBack(21, 40, 11), "_ _ _ _ _  ");
  EXPECT_EQ(text.ReadBack(7, 53, 13), "H A N G M A N");
  EXPECT_EQ(text.ReadBack(8, 53, 13), "_____________");
  EXPECT_EQ(text.ReadBack(10, 54, 11), "WHAT IS THE");
  EXPECT_EQ(text.ReadBack(12, 56, 7), "MYSTERY");
  EXPECT_EQ(text.ReadBack(14, 56, 7), "W O R D");
  EXPECT_EQ(text.ReadBack(16, 59, 1), "?");
  // Some probes fix an edge from both sides: green at y 360 and blue at y 359 put the top of the
  // ground exactly there.
  for (const Probe& p :
       std::vector<Probe>{{0, 360, kGreen},
                          {639, 479, kGreen},
                          {0, 359, kBlue},  // the ground, clipped
                          {30, 460, kLightGrey},
                          {40, 60, kLightGrey},
                          {35, 461, kGreen},  // the post
                          {220, 70, kLightGrey},
                          {221, 65, kBlue},  // the beam
                          {41, 160, kLightGrey},
                          {140, 72, kLightGrey},
                          {90, 116, kLightGrey},  // the brace
                          {220, 80, kLightGrey},
                          {215, 85, kLightGrey},
                          {220, 81, kCyan},
                          {215, 86, kCyan},
                          {218, 90, kBlue},
                          {218, 108, kBlue}})  // the rope ends over the empty figure area
    EXPECT_EQ(At(p.x, p.y), p.colour) << p.x << "," << p.y;
}

TEST_F(PicturesTest, EachStepDrawsItsPartsInsideTheFigureAreaOnly) {
  Name("Bob");
  // Indexed by step number, so entry 0 is empty. There must be an entry for each step up to
  // kFigureSteps, because the loop below indexes without a bounds check.
  const std::vector<std::vector<Probe>> parts = {
      {},
      {{218, 108, kWhite},
       {218, 84, kWhite},
       {210, 100, kBlack},
       {226, 100, kBlack},
       {222, 110, kBlack},
       {218, 110, kWhite},
       {218, 124, kBlack},
       {193, 105, kBlack},
       {243, 105, kBlack}},
      {{177, 135, kLightGrey},
       {218, 207, kLightGrey},
       {230, 180, kGreen},
       {218, 245, kRed},
       {250, 230, kRed}},
      {{278, 177, kLightGrey}, {268, 160, kGreen}},
      {{275, 210, kLightGrey}, {270, 205, kRed}, {270, 215, kWhite}},
      {{158, 177, kLightGrey}, {160, 175, kGreen}},
      {{161, 210, kLightGrey}, {166, 205, kRed}, {166, 215, kWhite}},
      {{260, 300, kLightGrey}, {255, 260, kBlack}, {237, 250, kBlack}},
      {{176, 300, kLightGrey}, {181, 260, kBlack}, {199, 250, kBlack}},
      {{255, 305, kLightGrey}, {250, 310, kRed}, {247, 330, kWhite}, {236, 330, kWhite}},
      {{181, 305, kLightGrey},
       {187, 310, kRed},
       {181, 330, kWhite},
       {218, 124, kRed},
       {218, 121, kLightGrey}}};
  Draw([&, this](Machine& m) {
    GallowsScreen(m, game);
    for (int step = 1; step <= kFigureSteps; ++step) {
      // Taken anew for each step, so a stray pixel is charged to the step that drew it.
      const std::vector<uint8_t> before = Pixels();
      // A pixel that already had its colour would make the check after the step prove nothing.
      // (218, 124) is listed twice for this reason: step 1 makes it black and step 10 turns it
      // red.
      for (const Probe& p : parts[step]) EXPECT_NE(At(p.x, p.y), p.colour) << step;
      HangmanStep(m, game, step);
      EXPECT_EQ(ChangedOutside(before, Pixels(), InFigureArea), 0) << "step " << step;
      for (const Probe& p : parts[step])
        EXPECT_EQ(At(p.x, p.y), p.colour) << "step " << step << " at " << p.x << "," << p.y;
    }
  });
  // The name down the shirt, in white cells of the background.
  EXPECT_EQ(machine.text().ReadBack(10, 26, 1), "B");
  // Bob goes down column 26 in capitals, one letter a row: B, O and B on rows 10 to 12.
  EXPECT_EQ(machine.text().ReadBack(12, 26, 1), "B");
  EXPECT_TRUE(CellShows(11, 26, 'O', kWhite));
  // Every fill stayed inside its outline: the sky and the ground around the figure.
  for (const Probe& p : std::vector<Probe>{{155, 90, kBlue},
                                           {295, 90, kBlue},
                                           {155, 355, kBlue},
                                           {295, 355, kBlue},
                                           {218, 345, kBlue},
                                           {218, 300, kBlue},
                                           {150, 360, kGreen},
                                           {300, 360, kGreen}})
    EXPECT_EQ(At(p.x, p.y), p.colour) << p.x << "," << p.y;
}

TEST_F(PicturesTest, TheSadMouthIsARedBarUnderGreyArcs) {
  Draw([this](Machine& m) {
    GallowsScreen(m, game);
    for (int step = 1; step <= kFigureSteps; ++step) HangmanStep(m, game, step);
  });
  int red = 0;
  for (int y = 123; y <= 125; ++y)
    for (int x = 210; x <= 226; ++x) {
      // Step 1 drew a black mouth here, and the last step must cover it without leaving a pixel.
      EXPECT_NE(At(x, y), kBlack) << x << "," << y;
      red += At(x, y) == kRed;
    }
  // The block is 3 rows of 17 pixels, 51 in all, so more than 30 asks for a mostly red bar and
  // leaves room for the grey arcs that cross it.
  EXPECT_GT(red, 30);
  // The arcs over the middle of the bar, their ends beside it: each from the point of its flat
  // ellipse at parameter 0.14 to the one at 3.
  for (const Probe& p : std::vector<Probe>{{218, 120, kLightGrey},
                                           {218, 121, kLightGrey},
                                           {218, 122, kLightGrey},
                                           {218, 123, kRed},
                                           {228, 122, kLightGrey},
                                           {208, 122, kLightGrey},
                                           {228, 124, kLightGrey},
                                           {208, 124, kLightGrey},
                                           {229, 124, kWhite},
                                           {207, 124, kWhite}})
    EXPECT_EQ(At(p.x, p.y), p.colour) << p.x << "," << p.y;
}

struct NameCase {
  const char* name;
  std::vector<std::string> shirt;  // rows 10.. of column 26
  std::string stone;               // the 10-wide field on row 27 from column 24
};

class NameTest : public PicturesTest, public ::testing::WithParamInterface<NameCase> {};

// Sophie's six letters stand down the shirt in full, while the seven of Theresa leave just the T.
// On the stone the spare cells are halved, and the expected fields fit rounding with halves going
// to the even number: Theresa has 3 spare, so 1.5 becomes 2 in front; "a" has 9, so 4.5 becomes 4.
// Maximiliana is cut to ten letters.
TEST_P(NameTest, StandsDownTheShirtAndOnTheStone) {
  const NameCase& c = GetParam();
  Name(c.name);
  std::vector<std::string> shirt;
  Draw([&, this](Machine& m) {
    GallowsScreen(m, game);
    HangmanStep(m, game, 1);
    HangmanStep(m, game, 2);
    // Rows 10 to 16 are read while the figure still stands, since Tombstone replaces it.
    for (int row = 10; row <= 16; ++row) shirt.push_back(m.text().ReadBack(row, 26, 1));
    // Each letter's cell is the background's blue around the white glyph, on the shirt, the
    // belt and the shorts alike.
    for (size_t i = 0; i < c.shirt.size(); ++i)
      for (int y = 16 * (9 + static_cast<int>(i)); y < 16 * (10 + static_cast<int>(i)); ++y)
        for (int x = 200; x < 208; ++x)
          EXPECT_TRUE(At(x, y) == kBlue || At(x, y) == kWhite) << x << "," << y;
    Tombstone(m, game);
  });
  // Rows past the expected letters must hold no capital. They are not required to be blank,
  // because the drawn clothes lie there; an empty name puts all seven rows under this rule.
  for (size_t i = 0; i < shirt.size(); ++i) {
    if (i < c.shirt.size()) {
      EXPECT_EQ(shirt[i], c.shirt[i]) << "row " << 10 + i;
    } else {
      // The shirt, the belt and the shorts: no letter.
      EXPECT_FALSE(shirt[i][0] >= 'A' && shirt[i][0] <= 'Z') << "row " << 10 + i;
    }
  }
  // The count is fixed at ten cells, so the padding on both sides of the name is checked along
  // with its letters.
  EXPECT_EQ(CellsIn(27, 24, 10, kBlack), c.stone);
}

INSTANTIATE_TEST_SUITE_P(
    Names, NameTest,
    ::testing::Values(NameCase{"", {}, "          "}, NameCase{"a", {"A"}, "    a     "},
                      NameCase{"Sophie", {"S", "O", "P", "H", "I", "E"}, "  Sophie  "},
                      NameCase{"Theresa", {"T"}, "  Theresa "},
                      NameCase{"Maximiliana", {"M"}, "Maximilian"}),
    [](const ::testing::TestParamInfo<NameCase>& info) {
      // The length names the case because an empty name could not. Test names must be unique, so a
      // new case needs a length not yet in the list.
      return "Length" + std::to_string(std::string(info.param.name).size());
    });

TEST_F(PicturesTest, TheStoneReplacesTheFigureAndLeavesEverythingAroundIt) {
  Name("Bob");
  std::vector<uint8_t> before;
  Draw([&, this](Machine& m) {
    GallowsScreen(m, game);
    for (int step = 1; step <= kFigureSteps; ++step) HangmanStep(m, game, step);
    // Taken with the whole figure up and before the stone, so the comparison covers just what
    // Tombstone changes.
    before = Pixels();
    Tombstone(m, game);
  });
  // Only the figure area and the stone below it changed.
  EXPECT_EQ(ChangedOutside(before, Pixels(),
                           [](int x, int y) {
                             // The stone reaches below the figure area, down to y 455, so its
                             // columns 150 to 282 are allowed as well.
                             return InFigureArea(x, y) || (x >= 150 && x <= 282 && y <= 455);
                           }),
            0);
  // Stops at row 325, above the stone, whose outer top is at 341. ASSERT ends the test at the
  // first leftover pixel, where EXPECT would report one failure for each.
  for (int y = FigureArea::kTop; y <= 325; ++y)
    for (int x = FigureArea::kLeft; x <= FigureArea::kRight; ++x)
      ASSERT_EQ(At(x, y), kBlue) << "the figure is gone: " << x << "," << y;
  for (const Probe& p : std::vector<Probe>{{160, 380, kGrey},
                                           {200, 380, kGrey},
                                           {220, 440, kGrey},
                                           {160, 440, kGrey},
                                           {226, 350, kGrey},  // the band over the top
                                           {150, 400, kBlack},
                                           {151, 400, kBlack},
                                           {170, 400, kBlack},
                                           {282, 400, kBlack},
                                           {226, 341, kBlack},  // the outer front top
                                           {145, 440, kGreen},
                                           {290, 420, kGreen},
                                           {226, 460, kGreen},  // the ground around
                                           {226, 320, kBlue},
                                           {300, 350, kBlue}})  // the sky above
    EXPECT_EQ(At(p.x, p.y), p.colour) << p.x << "," << p.y;
  EXPECT_EQ(CellsIn(24, 25, 9, kBlack), " REST IN ");
  EXPECT_EQ(CellsIn(25, 26, 7, kBlack), " PEACE ");
  // Three letters leave 7 of the ten cells: 3.5 in front rounds to 4, and 3 follow.
  EXPECT_EQ(CellsIn(27, 24, 10, kBlack), "    Bob   ");
  // Draw set the text colour to white and Tombstone leaves it black, so white text printed after
  // the stone needs the colour set again.
  EXPECT_EQ(machine.text().colour(), kBlack);
  // The alphabet row and the title panel stay.
  EXPECT_EQ(machine.text().ReadBack(2, 14, 5), "A B C");
  EXPECT_EQ(machine.text().ReadBack(7, 53, 13), "H A N G M A N");
}

}  // namespace
}  // namespace hangman
