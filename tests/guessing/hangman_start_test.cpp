// The start of a run and of each game: the palette, the name, the word-source question.
#include <gtest/gtest.h>

#include <string>

#include "platform/frame.h"
#include "tests/guessing/hangman_game.h"

namespace hangman_test {
namespace {

using platform::RunResult;

constexpr int kWhite = 15, kYellow = 14;

// Adds readers for the question's row to the game fixture. They look at the screen as it is at the
// moment of the call, so they belong inside a script step, when the wanted state is up.
class StartTest : public HangmanGame {
 protected:
  // The colours of the three labels: (Y)es, (N)o, (E)nd.
  std::vector<int> LabelColours() const { return {Colour(7, 40), Colour(7, 47), Colour(7, 55)}; }
  // Compares just as many cells as the answer has letters, so whatever follows on the row does not
  // matter.
  bool AnsweredWith(const std::string& answer) const {
    return Cells(7, 62, static_cast<int>(answer.size())) == answer;
  }
};

TEST_F(StartTest, SetsItsPaletteAsksTheNameAndLightsNoWithThePointerOnIt) {
  // The expectations sit in a callback that runs only when its script step is reached. The flag,
  // checked after the run, keeps the test from passing when the question never came up.
  bool asked = false;
  script().When(AskingName()).Call([this] {
    const auto& palette = machine->screen().frame().palette();
    // A palette value packs three components, one to a byte: attribute 8 has 58 in all three,
    // attribute 0 has 63 in the highest alone.
    EXPECT_EQ(palette[0], 63 * 65536);
    EXPECT_EQ(palette[1], 0);
    EXPECT_EQ(palette[8], 58 * 65536 + 58 * 256 + 58);
    for (int attr : {2, 3, 4, 7, 14, 15})
      EXPECT_EQ(palette[attr], platform::kStandardPalette[attr]) << attr;
    EXPECT_EQ(Cells(2, 33, 13), "H A N G M A N");
    EXPECT_EQ(Colour(2, 33), kYellow);
    EXPECT_TRUE(machine->screen().frame().cursor().visible);
  });
  GiveName("Ann");
  script().When(AskingSource()).Call([&, this] {
    asked = true;
    EXPECT_EQ(Cells(5, 1, 26), "Enter your first name? Ann");
    EXPECT_EQ(LabelColours(), (std::vector<int>{kWhite, kYellow, kWhite}));
    EXPECT_EQ(Colour(7, 1), kWhite);
    EXPECT_TRUE(Pointer().visible);
    // The pointer is put on the (N)o label before any movement, which is why that label is already
    // yellow and the other two are white.
    EXPECT_EQ(Pointer().x, kNoX);
    EXPECT_EQ(Pointer().y, kLabelY);
  });
  EXPECT_TRUE(LeftForTheMenu(Leave()));
  EXPECT_TRUE(asked);
}

TEST_F(StartTest, TheNameIsAskedOnceARunAndACommaInItIsRedoneFromStart) {
  // The comma splits the line into two fields where one is asked for, so the whole line is
  // refused. The message takes row 6 and the prompt comes again on row 7.
  script().When(AskingName()).Line("Ann,Lee");
  script().When(Showing(6, 1, "Redo from start")).Call([this] {
    EXPECT_EQ(Cells(7, 1, 23), "Enter your first name? ");
  });
  script().When(Showing(7, 1, "Enter your first name? ")).Line("Lee");
  // A word of one letter is won by a single guess, the shortest way to a second game within the
  // same run.
  TypeWord("a");
  script().When(Guessing("Lee")).Key('a');
  script().When(Won()).Key(' ');
  // The next game goes from the title straight to the question.
  bool second = false;
  script().When(AskingSource()).Call([&, this] {
    second = true;
    // Row 5 held the name's prompt in the first game. Its being blank shows that the second game
    // did not ask again.
    EXPECT_EQ(Row(5), std::string(80, ' '));
    EXPECT_EQ(Cells(2, 33, 13), "H A N G M A N");
  });
  script().Key('e');
  EXPECT_TRUE(LeftForTheMenu(RunGame()));
  EXPECT_TRUE(second);
}

TEST_F(StartTest, FTenDuringTheNameLeavesOnceTheLineIsEnded) {
  script().When(AskingName()).Extended(platform::scan::kF10);
  bool waited = false;
  // A second after F10 the name is still being asked: the key is not acted on while the line is
  // being edited. The line typed next is what lets the program leave.
  script().After(1).Call([&, this] {
    waited = true;
    EXPECT_TRUE(AskingName()());
    EXPECT_FALSE(AskingSource()());
  });
  script().Line("Ann");
  EXPECT_TRUE(LeftForTheMenu(RunGame()));
  EXPECT_TRUE(waited);
}

struct ZoneCase {
  int x;
  std::vector<int> colours;  // of (Y)es, (N)o, (E)nd with the pointer there
  const char* answer;        // what a click there answers; "" for nothing
};

class ZoneTest : public StartTest, public ::testing::WithParamInterface<ZoneCase> {};

// Moves first and checks the colours, then clicks and checks what the answer led to. The short
// waits give the game's loop time to notice the pointer before the screen is read.
TEST_P(ZoneTest, ThePointerLightsTheLabelUnderItAndAClickAnswersWithIt) {
  const ZoneCase& c = GetParam();
  GiveName("Ann");
  script().When(AskingSource()).Move(c.x, 300);  // the range keeps it on row 8
  script().After(0.05).Call([&, this] {
    EXPECT_EQ(Pointer().y, kLabelY + 1);
    EXPECT_EQ(LabelColours(), c.colours);
  });
  script().Click(c.x, kLabelY);
  const std::string answer = c.answer;
  // This answer ends the run at once, so there is no later screen to look at and no leaving to
  // script.
  if (answer == "E") {
    EXPECT_TRUE(LeftForTheMenu(RunGame()));
    return;
  }
  script().After(0.3).Call([&, this] {
    if (answer.empty()) {
      EXPECT_TRUE(AskingSource()());
    } else {
      // The question hides the pointer; the guess shows it again.
      EXPECT_EQ(Pointer().visible, answer == "N");
      // Y leads to the letter count, where the program reads a line, and N to the game screen.
      // With no answer the question must still be up.
      EXPECT_TRUE(answer == "Y" ? AskingCount()() : GameScreenUp()());
    }
  });
  // At the letter count the program is inside a line, so leaving takes the variant made for lines.
  EXPECT_TRUE(LeftForTheMenu(answer == "Y" ? LeaveFromLine() : Leave()));
}

// The colours stand in the order of LabelColours: (Y)es, (N)o, (E)nd.
const std::vector<int> kNone = {kWhite, kWhite, kWhite}, kYes = {kYellow, kWhite, kWhite},
                       kNo = {kWhite, kYellow, kWhite}, kEnd = {kWhite, kWhite, kYellow};

// The values come in pairs, the first and last pixel of a zone or gap. 456 is the last pixel the
// pointer can reach, although the zone itself goes on to 473.
INSTANTIATE_TEST_SUITE_P(Edges, ZoneTest,
                         ::testing::Values(ZoneCase{313, kYes, "Y"}, ZoneCase{353, kYes, "Y"},
                                           ZoneCase{354, kNone, ""}, ZoneCase{368, kNone, ""},
                                           ZoneCase{369, kNo, "N"}, ZoneCase{401, kNo, "N"},
                                           ZoneCase{402, kNone, ""}, ZoneCase{432, kNone, ""},
                                           ZoneCase{433, kEnd, "E"}, ZoneCase{456, kEnd, "E"},
                                           ZoneCase{470, kEnd, "E"}),  // held at 456
                         [](const ::testing::TestParamInfo<ZoneCase>& info) {
                           // A test's name may hold just letters, digits and underscores, so the
                           // pixel gets a letter in front: 313 becomes X313.
                           return "X" + std::to_string(info.param.x);
                         });

TEST_F(StartTest, AButtonHeldDownAnswersOnlyAtItsReleaseAndAKeyMeanwhileWaits) {
  GiveName("Ann");
  // The button goes down on (Y)es and stays down for a second and a half of game time, with a key
  // typed in between. Neither the press nor the key may answer; the release does.
  script().When(AskingSource()).Move(kYesX, kLabelY).After(0.05).Press();
  script().After(1).Key('7');
  script().After(0.5).Call([this] { EXPECT_TRUE(AskingSource()()); });
  script().Release();
  // The key typed meanwhile is the first of the letter count's line.
  script().When(Showing(8, 1, std::string(kCountPrompt) + "7")).Call([this] {
    EXPECT_TRUE(AnsweredWith("Y"));
  });
  EXPECT_TRUE(LeftForTheMenu(LeaveFromLine()));
}

// The pointer starts on (N)o, so a press without a move must lead to a list word's game screen and
// not to the letter count.
TEST_F(StartTest, APressWithoutMovingAnswersNo) {
  GiveName("Ann");
  script().When(AskingSource()).Press();
  script().After(0.05).Release();
  // The game screen of a list word is up.
  script().After(0.2).Call([this] { EXPECT_TRUE(GameScreenUp()()); });
  EXPECT_TRUE(LeftForTheMenu(Leave()));
}

TEST_F(StartTest, MovingOffTheLabelsTurnsTheLastOneWhiteAndAPressThereDoesNothing) {
  GiveName("Ann");
  script().When(AskingSource()).Move(kYesX, kLabelY);
  script().After(0.05).Move(kOffLabelsX, kLabelY);
  script().After(0.05).Call([this] { EXPECT_EQ(LabelColours(), kNone); });
  script().Press();
  script().After(0.5).Release();
  script().After(0.2).Call([this] { EXPECT_TRUE(AskingSource()()); });
  // A click on a label still works afterwards, so the press beside the labels left nothing behind
  // that blocks or answers the question.
  script().Click(kNoX, kLabelY);
  script().After(0.2).Call([this] { EXPECT_TRUE(GameScreenUp()()); });
  EXPECT_TRUE(LeftForTheMenu(Leave()));
}

struct KeyCase {
  int key;
  const char* shown;  // at row 7, column 62
};

class AnswerKeyTest : public StartTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(AnswerKeyTest, EitherCaseAnswers) {
  const KeyCase& c = GetParam();
  GiveName("Ann");
  Answer(c.key);
  // Wrapping the text in a std::string compares the letters; two plain character pointers would be
  // compared by address.
  if (std::string(c.shown) == "E") {
    EXPECT_TRUE(LeftForTheMenu(RunGame()));
    return;
  }
  // Y alone leads to a typed word, and with it to the count's prompt and to leaving from a line.
  const bool typed = std::string(c.shown) == "Y";
  script().After(0.2).Call([&, this] {
    if (typed) {
      EXPECT_TRUE(AnsweredWith("Y"));
      EXPECT_EQ(Cells(8, 1, static_cast<int>(kCountPrompt.size())), kCountPrompt);
    } else {
      EXPECT_TRUE(GameScreenUp()());
    }
  });
  EXPECT_TRUE(LeftForTheMenu(typed ? LeaveFromLine() : Leave()));
}

INSTANTIATE_TEST_SUITE_P(Keys, AnswerKeyTest,
                         ::testing::Values(KeyCase{'y', "Y"}, KeyCase{'Y', "Y"}, KeyCase{'n', "N"},
                                           KeyCase{'N', "N"}, KeyCase{'e', "E"}, KeyCase{'E', "E"}),
                         [](const ::testing::TestParamInfo<KeyCase>& info) {
                           // The suffix keeps the two cases of a letter apart by more than their
                           // case: yLower and YUpper.
                           return std::string(1, static_cast<char>(info.param.key)) +
                                  (info.param.key >= 'a' ? "Lower" : "Upper");
                         });

TEST_F(StartTest, AnotherKeyBeepsThriceShowsTheMessageForTwoSecondsAndAsksAgain) {
  GiveName("Ann");
  Answer('x');
  double shown_s = -1;
  script().When(Showing(8, 1, "     *** Invalid response ***")).Call([&, this] {
    shown_s = hb->now();
    // The refused key is echoed too, and in upper case, before the message is up.
    EXPECT_TRUE(AnsweredWith("X"));
    EXPECT_EQ(Beeps(), 3);
  });
  script().When(AskingSource()).Call([&, this] {
    // The time runs from the message's appearance to the question's return. By then the message
    // row and the echoed letter are blank again, and (N)o is lit because the pointer has not
    // moved.
    EXPECT_NEAR(hb->now() - shown_s, 2, 0.1);
    EXPECT_EQ(Row(8), std::string(80, ' '));
    EXPECT_EQ(Cells(7, 62, 1), " ");
    EXPECT_EQ(LabelColours(), kNo);
  });
  Answer('n');
  script().After(0.2).Call([this] { EXPECT_TRUE(GameScreenUp()()); });
  EXPECT_TRUE(LeftForTheMenu(Leave()));
  // Still three: the valid answer after the refused one adds no beep.
  EXPECT_EQ(Beeps(), 3);
}

TEST_F(StartTest, WithoutAMouseTheLabelsStayWhiteAndKeysAnswer) {
  WithoutMouse();
  GiveName("Ann");
  script().When(AskingSource()).Call([this] {
    // With a mouse (N)o would be yellow here. Without one there is no pointer to light a label,
    // and the keyboard alone has to answer.
    EXPECT_EQ(LabelColours(), kNone);
    EXPECT_FALSE(Pointer().visible);
  });
  Answer('y');
  script().When(Showing(8, 1, std::string(kCountPrompt))).Call([this] {
    EXPECT_TRUE(AnsweredWith("Y"));
  });
  EXPECT_TRUE(LeftForTheMenu(LeaveFromLine()));
}

}  // namespace
}  // namespace hangman_test
