// Driving bulls and cows headless: a run in a scratch directory with the menu beside it, the
// secrets a start time draws, and where the program's block waits for a key.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "guessing/bulls_rules.h"
#include "guessing/kzo_bull.h"
#include "platform/headless/headless_backend.h"
#include "platform/machine.h"
#include "platform/random.h"
#include "seabattle/quit_to_menu.h"
#include "tests/support/program_test.h"
#include "tests/support/run.h"

namespace bulls_test {

using bulls::Digits;

constexpr std::string_view kBlock = "\xDB";
constexpr std::string_view kTitle = "B U L L S   A N D   C O W S";
constexpr std::string_view kColumnsQuestion = "     Enter columns Desired (3 OR 4) ? ";
constexpr std::string_view kLargestQuestion = "     Enter the largest number (5-9) ? ";
constexpr std::string_view kGuessLabel = "Your Guess ?                  ";
constexpr std::string_view kWin = "***** CONGRATULATIONS!!!! *****";
constexpr std::string_view kEndPrompt = "PRESS (C)ontinue Or (R)evise parameters? ";

// 12:34:56 in the time text.
constexpr double k123456_s = 12 * 3600 + 34 * 60 + 56.2;

// An 80-column row of blanks with each text at its column.
inline std::string Line(std::initializer_list<std::pair<int, std::string_view>> texts) {
  std::string row(80, ' ');
  for (const auto& [col, text] : texts) row.replace(col - 1, text.size(), text);
  return row;
}

// The secrets that a run seeded from `time_text` draws, game after game.
class SecretReplay {
 public:
  explicit SecretReplay(std::string_view time_text) { random_.Seed(bulls::TimeSeed(time_text)); }
  Digits Next(int columns, int largest) {
    return bulls::DrawSecret([this] { return random_.Next(); }, columns, largest);
  }

 private:
  platform::Random random_;
};

// The keys that type `digits` as a guess: the highest place first.
inline std::string Typed(const Digits& digits, int columns) {
  std::string keys;
  for (int i = columns; i >= 1; --i) keys += static_cast<char>('0' + digits[i]);
  return keys;
}

// `count` guesses of distinct digits from 1 to `largest` that are not `secret`, each a
// valid guess that scores.
inline std::vector<std::string> WrongGuesses(const Digits& secret, int columns, int largest,
                                             int count) {
  std::vector<std::string> guesses;
  const std::string right = Typed(secret, columns);
  for (int n = 0; static_cast<int>(guesses.size()) < count; ++n) {
    std::string keys = std::to_string(n);
    if (static_cast<int>(keys.size()) != columns || keys == right) continue;
    bool fits = true;
    for (size_t i = 0; i < keys.size(); ++i)
      fits = fits && keys[i] >= '1' && keys[i] <= '0' + largest && keys.find(keys[i]) == i;
    if (fits) guesses.push_back(keys);
  }
  return guesses;
}

class BullsGame : public kzo_test::ProgramTest {
 protected:
  BullsGame() : ProgramTest(k123456_s) {}

  platform::RunResult RunGame() { return kzo_test::Run(*machine, KzoBullMain); }

  std::string Cells(int row, int col, int count) const {
    return machine->text().ReadBack(row, col, count);
  }
  // GetKey polls with its block at (row, col), the cursor just after it.
  bool WaitsAt(int row, int col) const {
    return Cells(row, col, 1) == kBlock && machine->text().Row() == row &&
           machine->text().Column() == col + 1;
  }
  int Beeps() const { return kzo_test::Beeps(*hb); }

  // Once the block waits at (row, col): `keys`.
  void TypeAt(int row, int col, std::string_view keys) {
    script().When([this, row, col] { return WaitsAt(row, col); }).Type(keys);
  }
  // Settings answered, the first board waiting for a guess.
  void Settings(int columns, int largest) {
    TypeAt(7, 39, std::to_string(columns));
    TypeAt(9, 39, std::to_string(largest));
  }
  // Once the block waits at (row, col): `check`, then F10.
  void LeaveAt(int row, int col, std::function<void()> check = {}) {
    script().When([this, row, col] { return WaitsAt(row, col); });
    if (check) script().Call(std::move(check));
    script().Extended(platform::scan::kF10);
  }
  // The program left for the menu.
  void ExpectMenuStarted(const platform::RunResult& r) const {
    EXPECT_EQ(r.outcome, platform::RunResult::Outcome::kStarted) << r.message;
    EXPECT_EQ(std::filesystem::path(r.started), dir.path() / "KZOMENU.EXE");
  }
};

}  // namespace bulls_test
