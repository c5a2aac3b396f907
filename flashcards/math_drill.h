// Menu choice 5: random arithmetic problems written as MATH.FCD and drilled at once.
#pragma once

#include <functional>

namespace platform {
class Machine;
}

namespace flashcards {

struct FlashcardSet;
struct FlashState;

// Seeds the generator, asks for the number of problems (1 to 100) and the largest number
// (0 or more), writes MATH.FCD (its title line first, before the questions) and drills the
// problems, problem side first.
void CreateMathDrill(platform::Machine& machine, FlashState& flash);

// Slot k of the set: a problem of two operands drawn from 1 to largest + 1 (the ends half as
// often), the larger first, and one of the four operations, with its answer. `draw` gives the
// random numbers in [0, 1).
void MathProblem(FlashcardSet& set, int k, int largest, const std::function<double()>& draw);

}  // namespace flashcards
