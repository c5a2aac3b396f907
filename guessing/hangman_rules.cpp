/*
 * Turns pointer positions, name lengths and random numbers into zones, letters, padding and list
 * slots.
 */
#include "guessing/hangman_rules.h"

#include "platform/format.h"

namespace hangman {

int SourceZone(int x) {
  for (const SourceLabel& label : kSourceLabels)
    if (x >= label.first_x && x <= label.last_x) return label.column;
  return 0;
}

const SourceLabel* SourceLabelOf(int zone) {
  for (const SourceLabel& label : kSourceLabels)
    if (label.column == zone) return &label;
  return nullptr;
}

int LetterUnderPointer(int x) {
  // At x = 516 this is 26.5, which rounds to the even 26 and stays on Z.
  return static_cast<int>(platform::RoundHalfEven((x - 108) / 16.0 + 1));
}

std::string TombName(std::string_view player_name) {
  const int length = static_cast<int>(player_name.size());
  if (length >= 8) return std::string(player_name);
  // Five letters give 2.5, so 2 blanks; three give 3.5, so 4.
  const auto blanks = platform::RoundHalfEven((10 - length) / 2.0);
  return std::string(static_cast<size_t>(blanks), ' ') + std::string(player_name);
}

int ListSlot(double u, int words) {
  return static_cast<int>(platform::IntegerPart(u * words)) + 1;
}

}  // namespace hangman
