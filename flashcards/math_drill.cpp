/*
 * Makes up arithmetic problems, writes them to MATH.FCD and drills them at once. Each problem goes
 * both into the card set and into the file, so the drill runs from memory without a load. The
 * random generator is seeded from the clock before the first draw. Problems are drawn
 * independently, so the same one can come up twice.
 */
#include "flashcards/math_drill.h"

#include <cstdint>
#include <string>
#include <utility>

#include "flashcards/drill.h"
#include "flashcards/flash_state.h"
#include "platform/machine.h"
#include "seabattle/time_seed.h"

namespace flashcards {

namespace {

// A 16-bit integer typed with `prompt`, asked again on the next row while below `least` or
// above `most`.
int16_t AskNumber(platform::Machine& machine, std::string_view prompt, int least, int most) {
  for (;;) {
    const int16_t number = machine.keyboard().InputInteger(prompt);
    if (number >= least && number <= most) return number;
    machine.speaker().Beep();
  }
}

}  // namespace

void MathProblem(FlashcardSet& set, int k, int largest, const std::function<double()>& draw) {
  auto operand = [&] {
    // Adding 1 keeps the operand at 1 or more for draws from 0 up, so the divisor is never 0. With
    // `largest` 10, a draw of 0.42 gives 5.2 and so 5.
    return static_cast<int32_t>(platform::RoundHalfEven(draw() * largest + 1));
  };
  int32_t x = operand();
  int32_t y = operand();
  // With the larger operand first, the difference is never negative; the digit text would lose a
  // minus sign.
  if (x < y) std::swap(x, y);
  int64_t operation;
  // Rounding gives 0 and 5 only half the range of the others, so drawing again on them leaves 1 to
  // 4 equally likely: 0.08 gives 0.4, so 0, and is redrawn; 0.7 gives 3.5, so 4.
  do {
    operation = platform::RoundHalfEven(draw() * 5);
  } while (operation == 0 || operation == 5);
  const std::string x_text = platform::WholeNumberDigits(x);
  const std::string y_text = platform::WholeNumberDigits(y);
  switch (operation) {
    case 1:
      set.side1[k] = x_text + "+" + y_text;
      set.side2[k] = platform::WholeNumberDigits(x + y);
      break;
    case 2:
      set.side1[k] = x_text + "-" + y_text;
      set.side2[k] = platform::WholeNumberDigits(x - y);
      break;
    case 3:
      set.side1[k] = x_text + " X " + y_text;
      set.side2[k] = platform::WholeNumberDigits(x * y);
      break;
    default:
      // The dividend is built from the product, so the division has no remainder: 7 and 3 give "21
      // / 3" with the answer 7.
      set.side1[k] = platform::WholeNumberDigits(x * y) + " / " + y_text;
      set.side2[k] = x_text;
      break;
  }
}

void CreateMathDrill(platform::Machine& machine, FlashState& flash) {
  platform::Text& text = machine.text();
  FlashcardSet& set = flash.set;
  machine.screen().Clear();
  const std::string time = machine.clock().TimeText();
  machine.random().Seed(seabattle::TimeSeed(time, time));
  text.SetColour(14);
  text.Locate(2, 26);
  text.PrintLine("CREATING MATH DRILL DISK FILE");
  platform::TextWriter file(machine, "MATH.FCD");
  file.WriteLine("PROBLEM,ANSWER");
  set.side_title1 = "PROBLEM";
  set.side_title2 = "ANSWER";
  text.Locate(5, 1);
  text.SetColour(15);
  const int problem_count =
      AskNumber(machine, "     Enter the number of problems you want (100=Maximum)", 1, kMaxCards);
  // Operands are drawn upward from 1: a largest number below 0 would give 0 and negative
  // ones, whose text loses its sign.
  const int largest_number =
      AskNumber(machine, "     Enter largest Number in problem", 0, INT16_MAX);
  for (int k = 1; k <= problem_count; ++k) {
    MathProblem(set, k, largest_number, [&machine] { return machine.random().Next(); });
    file.WriteLine(set.side1[k] + "," + set.side2[k]);
  }
  file.WriteLine("*END,*END");
  file.Close();
  // DrillCards takes the cards below `next_free`, so 100 problems give 101. It also expects the
  // question side set and the score at 0, as the next lines do.
  set.next_free = static_cast<int16_t>(problem_count + 1);
  flash.drill.drill_side = 1;
  flash.drill.words = 0;
  flash.drill.correct = 0;
  DrillCards(machine, flash);
}

}  // namespace flashcards
