// The rules of bulls and cows, apart from screen and keys: the seed, the secret's draw, a
// guess's acceptance, its score and the end message's place.
#pragma once

#include <array>
#include <functional>
#include <string_view>

namespace bulls {

inline constexpr int kMaxColumns = 4;

// Digits of a secret or a guess by place: 1 is the units (the rightmost on the screen), up
// to 4 the thousands; index 0 is not used.
using Digits = std::array<int, kMaxColumns + 1>;

// A real in [0, 1) at each call: the random generator's next value.
using RandomDraw = std::function<double()>;

// The seed of a run from one reading of the time text "HH:MM:SS": (h x m + s) / 3.1416.
double TimeSeed(std::string_view time_text);

// The whole number that a key's text gives: its digit, 0 for anything else.
int KeyNumber(std::string_view key);

// Places 1 to `columns` of the secret: each the integer part of draw() x `largest`, plus 1,
// drawn again while it equals a place below it. The places above `columns` are 0.
Digits DrawSecret(const RandomDraw& draw, int columns, int largest);

// D(1) + 10 D(2) + 100 D(3) + 1000 D(4) over places 1 to `columns`.
int SecretValue(const Digits& secret, int columns);

// A typed guess: accepted when it is exactly `columns` characters long, after which its
// characters are read into `guess` (the first into place `columns`, the last into place 1;
// the places above keep their values), and no two of all four places are then equal.
bool AcceptGuess(std::string_view guess_text, int columns, Digits& guess);

struct Score {
  int bulls = 0;  // places with the secret's digit
  int cows = 0;   // pairs of different places where the guess holds the secret's digit
};
Score ScoreGuess(const Digits& secret, const Digits& guess, int columns);

// The column that centres `message` on the 80-column row: (81 - length) / 2, halves to even.
int MessageColumn(std::string_view message);

}  // namespace bulls
