#include "flashcards/drill.h"

#include <algorithm>
#include <memory>
#include <string_view>

#include "flashcards/feature_prompts.h"
#include "flashcards/flash_state.h"
#include "flashcards/flashcard_file.h"
#include "flashcards/pause.h"
#include "platform/machine.h"
#include "seabattle/time_seed.h"

namespace flashcards {

namespace {

constexpr std::string_view kTitle = "F L A S H C A R D     D R I L L";
constexpr int kLightBlue = 9, kBlue = 1, kWhite = 15, kYellow = 14;

enum class Answered { kNext, kEndOfDrill };

// The column that centres `side` on a row, halves to even; a side of 79 characters or more
// starts in column 1 and runs on as printed text does.
int16_t CentringColumn(const std::string& side) {
  const int64_t column = platform::RoundHalfEven((80.0 - static_cast<double>(side.size())) / 2);
  return static_cast<int16_t>(std::max<int64_t>(column, 1));
}

void PrintScoreLine(platform::Machine& machine, const DrillState& drill) {
  machine.text().Locate(27, 1);
  machine.text().Print(ScoreLine(drill.words, drill.correct));
}

void PrintCardNumber(platform::Machine& machine, int k) {
  machine.text().Locate(23, 59);
  machine.text().PrintUsing("Card ###", {k});
  machine.text().NewLine();
}

// Two lines close in on the card box from its top and bottom edge in light blue, then two blue
// ones run back out from the middle, the rule and the card's two sides printed as they pass.
void RevealAnimation(platform::Machine& machine, FlashState& flash, int k) {
  platform::Screen& screen = machine.screen();
  platform::Text& text = machine.text();
  const DrillState& drill = flash.drill;
  screen.FilledBox(100, 380, 540, 406, flash.frame_colour);
  flash.frame_colour = kLightBlue;
  text.SetColour(kWhite);
  for (int s = 0; s <= 280; ++s) {
    screen.Line(100, 100 + s, 540, 100 + s, flash.frame_colour);
    screen.Line(100, 380 - s, 540, 380 - s, flash.frame_colour);
    if (s >= 132) flash.frame_colour = kBlue;
    if (s == 152) {
      text.Locate(16, 31);
      text.Print("===================");
    }
    if (s == 186) {
      text.Locate(14, drill.question_column);
      text.Print(drill.question);
      text.Locate(18, drill.answer_column);
      text.Print(drill.answer);
    }
    Pause(machine, 0);
  }
  flash.frame_colour = kLightBlue;
  text.Locate(8, 15);
  text.Print(drill.answer_title);
  PrintCardNumber(machine, k);
}

// The closing screen; the menu follows.
void EndOfDrill(platform::Machine& machine) {
  platform::Text& text = machine.text();
  text.Locate(4, 34);
  text.Print("END OF DRILL");
  for (int i = 0; i < 3; ++i) machine.speaker().Beep();
  machine.dos().CloseAll();
  // The answer row and the row below it: the second blanks do not fit behind the first.
  const std::string blanks(79, ' ');
  text.Locate(25, 1);
  text.Print(blanks);
  text.Print(blanks);
  text.Locate(25, 27);
  text.Print("PRESS ANY KEY TO CONTINUE");
  machine.keyboard().WaitKey();
}

// Shows card k, reads the answer and judges it.
Answered AskCard(platform::Machine& machine, FlashState& flash, int k) {
  platform::Text& text = machine.text();
  FlashcardSet& set = flash.set;
  DrillState& drill = flash.drill;
  const bool side1_first = drill.drill_side == 1;
  drill.question = side1_first ? set.side1[k] : set.side2[k];
  drill.answer = side1_first ? set.side2[k] : set.side1[k];
  drill.question_title = side1_first ? set.side_title1 : set.side_title2;
  drill.answer_title = side1_first ? set.side_title2 : set.side_title1;
  drill.question_column = CentringColumn(drill.question);
  drill.answer_column = CentringColumn(drill.answer);
  set.asked[k] = 1;

  CardFrame(machine, flash);
  text.SetColour(kWhite);
  text.Locate(2, 26);
  text.PrintLine(kTitle);
  if (drill.words != 0) {
    text.SetColour(kYellow);
    PrintScoreLine(machine, drill);
  }
  machine.screen().FilledBox(100, 100, 540, 380, drill.box_colour);
  text.SetColour(kWhite);
  text.Locate(8, 15);
  text.Print(drill.question_title);
  PrintCardNumber(machine, k);
  text.Locate(16, drill.question_column);
  text.Print(drill.question);

  text.SetColour(kYellow);
  text.Locate(25, 32);
  const std::string typed = platform::UpperCase(machine.keyboard().InputLine("YOUR ANSWER "));
  if (typed == "*END") return Answered::kEndOfDrill;
  if (typed == drill.answer) {
    text.Locate(29, 28);
    text.Print("*** CONGRATULATIONS ***");
    ++drill.words;
    ++drill.correct;
    PrintScoreLine(machine, drill);
    RevealAnimation(machine, flash, k);
    Pause(machine, 3);
    return Answered::kNext;
  }
  machine.speaker().Beep();
  text.SetColour(kYellow);
  text.Locate(29, 7);
  text.Print("*** SORRY! THAT'S NOT RIGHT!!!!   -   PRESS ANY KEY TO CONTINUE ***");
  ++drill.words;
  PrintScoreLine(machine, drill);
  RevealAnimation(machine, flash, k);
  machine.keyboard().WaitKey();
  return Answered::kNext;
}

// The file of a typed name, asked for until one opens.
std::unique_ptr<platform::TextReader> OpenDrillFile(platform::Machine& machine, FlashcardSet& set,
                                                    std::string& name) {
  platform::Text& text = machine.text();
  for (;;) {
    text.Print("     ENTER THE NAME OF THE FLASHCARD FILE ");
    name = platform::UpperCase(machine.keyboard().InputLine(""));
    set.file_name = FlashcardFileName(name);
    try {
      return std::make_unique<platform::TextReader>(machine, set.file_name);
    } catch (const platform::BasicError&) {
      machine.speaker().Beep();
      text.Print("     FILE ");
      text.Print(name);
      text.PrintLine(" DOES NOT EXIST - TRY AGAIN!");
    }
  }
}

// The question side, asked for until the answer is 1 or 2.
int16_t AskDrillSide(platform::Machine& machine, const FlashcardSet& set) {
  platform::Text& text = machine.text();
  for (;;) {
    // Printed item by item: one that does not fit in the rest of the row starts the next.
    text.Print("     WHICH SIDE (1 = ");
    text.Print(set.side_title1);
    text.Print(", 2 = ");
    text.Print(set.side_title2);
    text.Print(") ");
    const int64_t side =
        platform::RoundHalfEven(platform::TextValue(machine.keyboard().InputLine("")));
    if (side == 1 || side == 2) return static_cast<int16_t>(side);
    machine.speaker().Beep();
    text.PrintLine("     **********  INVALID RESPONSE 1 OR 2!  **********");
  }
}

}  // namespace

std::string ScoreLine(int words, int correct) {
  const float score = static_cast<float>(correct) / static_cast<float>(words) * 100;
  return platform::FormatText(
      "  Words = ###                 Correct = ###                 Score = ###%  ",
      {words, correct, score});
}

void FlashcardDrill(platform::Machine& machine, FlashState& flash) {
  FlashcardSet& set = flash.set;
  const std::string time = machine.clock().TimeText();
  machine.random().Seed(seabattle::TimeSeed(time, time));
  set.next_free = 1;
  flash.drill.words = 0;
  flash.drill.correct = 0;
  FeatureScreen(machine, 1, 26, kTitle);

  std::string name;
  std::unique_ptr<platform::TextReader> file = OpenDrillFile(machine, set, name);
  try {
    LoadFlashcardFile(set, *file);
  } catch (const platform::BasicError&) {
    // A file that ends before its end line: the cards read so far are drilled.
    machine.dos().CloseAll();
  }
  flash.drill.drill_side = name == "MATH" ? 1 : AskDrillSide(machine, set);
  DrillCards(machine, flash);
}

void DrillCards(platform::Machine& machine, FlashState& flash) {
  FlashcardSet& set = flash.set;
  DrillState& drill = flash.drill;
  flash.frame_colour = kLightBlue;
  drill.box_colour = kBlue;
  drill.repeat_count = 0;
  std::fill(set.asked.begin() + 1, set.asked.begin() + set.next_free, 0);
  if (set.next_free > 1) {
    for (;;) {
      int k;
      do {
        k = static_cast<int>(platform::RoundHalfEven(machine.random().Next() * set.next_free));
      } while (k < 1 || k >= set.next_free);
      if (set.asked[k]) {
        if (++drill.repeat_count > 2 * set.next_free) break;
        continue;
      }
      if (AskCard(machine, flash, k) == Answered::kEndOfDrill) return EndOfDrill(machine);
    }
    for (int k = 1; k < set.next_free; ++k) {
      if (set.asked[k]) continue;
      if (AskCard(machine, flash, k) == Answered::kEndOfDrill) return EndOfDrill(machine);
    }
  }
  EndOfDrill(machine);
}

}  // namespace flashcards
