/*
 * Works on digits stored by place, units first, so a secret shown as 427 is held as 7, 2, 4 in
 * places 1 to 3. The draw and the acceptance test both keep digits distinct, so in scoring a
 * guessed digit meets at most one place of the secret.
 */
#include "guessing/bulls_rules.h"

#include "platform/format.h"

namespace bulls {

double TimeSeed(std::string_view time_text) {
  const double h = platform::TextValue(time_text.substr(0, 2));
  const double m = platform::TextValue(time_text.substr(3, 2));
  const double s = platform::TextValue(time_text.substr(time_text.size() - 2));
  return (h * m + s) / 3.1416;
}

int KeyNumber(std::string_view key) {
  return static_cast<int>(platform::RoundHalfEven(platform::TextValue(key)));
}

Digits DrawSecret(const RandomDraw& draw, int columns, int largest) {
  Digits secret{};
  for (int i = 1; i <= columns; ++i) {
    bool repeated;
    // Ends only if `largest` is at least `columns`; the settings ensure it with 5 or more digits
    // for at most 4 places.
    do {
      secret[i] = static_cast<int>(platform::IntegerPart(draw() * largest)) + 1;
      repeated = false;
      for (int j = 1; j < i; ++j) repeated = repeated || secret[j] == secret[i];
    } while (repeated);
  }
  return secret;
}

int SecretValue(const Digits& secret, int columns) {
  int value = 0;
  // From the top place down: 7, 2, 4 in places 1 to 3 gives 4, 42, 427.
  for (int i = columns; i >= 1; --i) value = 10 * value + secret[i];
  return value;
}

bool AcceptGuess(std::string_view guess_text, int columns, Digits& guess) {
  // An extended key adds two characters, so the length can be wrong; `guess` is then left
  // untouched.
  if (static_cast<int>(guess_text.size()) != columns) return false;
  for (int k = 1; k <= columns; ++k)
    guess[columns - k + 1] = KeyNumber(guess_text.substr(k - 1, 1));
  // All six pairs, whatever the number of columns: with 3, place 4 stays 0 and refuses a 0.
  for (int i = 1; i <= kMaxColumns; ++i)
    for (int j = i + 1; j <= kMaxColumns; ++j)
      if (guess[i] == guess[j]) return false;
  return true;
}

Score ScoreGuess(const Digits& secret, const Digits& guess, int columns) {
  Score score;
  // Secret 427 against guess 472: the 4 is a bull, the 7 and the 2 are cows.
  for (int i = 1; i <= columns; ++i)
    for (int j = 1; j <= columns; ++j)
      if (guess[i] == secret[j]) ++(i == j ? score.bulls : score.cows);
  return score;
}

int MessageColumn(std::string_view message) {
  return static_cast<int>(
      platform::RoundHalfEven((81.0 - static_cast<double>(message.size())) / 2));
}

}  // namespace bulls
