// The whole state of bulls and cows, one value per run. Every routine of the program takes
// (platform::Machine&, BullsState&).
#pragma once

#include <string>

#include "guessing/bulls_rules.h"

namespace bulls {

struct BullsState {
  int columns = 0;  // 3 or 4
  int largest = 0;  // the secret's largest digit, 5 to 9
  Digits secret{};
  int secret_value = 0;  // S
  Digits guess{};        // set to 0 with each settings question
  std::string guess_text;
  int row = 0;  // R, the row of the current guess; its number is R - 6
  Score score;
  std::string end_message;
};

}  // namespace bulls
