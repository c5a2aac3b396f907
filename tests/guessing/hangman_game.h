// Driving hangman headless: a scratch directory with a menu to go back to, the questions the
// program asks, and the conditions a script waits on.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "guessing/hangman.h"
#include "guessing/hangman_word_list.h"
#include "platform/headless/headless_backend.h"
#include "platform/machine.h"
#include "platform/random.h"
#include "tests/support/program_test.h"
#include "tests/support/run.h"

namespace hangman_test {

constexpr std::string_view kQuestion =
    "Do you wish to enter the MYSTERY WORD? (Y)es, (N)o or (E)nd? ";
constexpr std::string_view kCountPrompt = "How many letters are there in the mystery word? ";
constexpr std::string_view kEntryMessage = "Type the MYSTERY WORD--Do not press <ENTER>!!!!!";
constexpr std::string_view kGuessPrompt = " - Guess a letter ?";
constexpr std::string_view kCongratulations = "* C O N G R A T U L A T I O N S *";

// The pointer x over letter number L of the alphabet row, and the y of the caption row.
constexpr int LetterX(int letter_number) {
  return 16 * letter_number + 92;
}
constexpr int kLetterRowY = 33;
// The pointer over the word-source labels.
constexpr int kLabelY = 112, kYesX = 330, kNoX = 374, kEndX = 440, kOffLabelsX = 360;

// The list words of the first `games` list games of a run that starts at `start_seconds`: the
// generator seeded with the clock's first reading, then a slot int(u x 137) + 1 a game.
inline std::vector<std::string> ListWords(double start_seconds, int games) {
  platform::HeadlessOptions options;
  options.start_seconds = start_seconds;
  platform::HeadlessBackend hb(options);
  platform::Machine machine(hb);
  platform::Random random;
  random.Seed(machine.clock().Timer());
  std::vector<std::string> words;
  for (int game = 0; game < games; ++game)
    words.emplace_back(hangman::WordList[static_cast<size_t>(random.Next() * 137)]);
  return words;
}

// A run that starts at noon.
class HangmanGame : public kzo_test::ProgramTest {
 protected:
  HangmanGame() : ProgramTest(12 * 3600.0) {}

  void WithoutMouse() {
    platform::HeadlessOptions options;
    options.mouse = false;
    StartWith(options);
  }

  std::string Cells(int row, int col, int count) const {
    return machine->text().ReadBack(row, col, count);
  }
  int Beeps() const { return kzo_test::Beeps(*hb); }
  int Point(int x, int y) const { return machine->screen().Point(x, y); }
  // The colour of the glyph in a text cell; 0 for a blank cell.
  int Colour(int row, int col) const {
    for (int y = 16 * (row - 1); y < 16 * row; ++y)
      for (int x = 8 * (col - 1); x < 8 * col; ++x)
        if (int a = Point(x, y); a != 0) return a;
    return 0;
  }
  const platform::Frame::Pointer& Pointer() const { return machine->screen().frame().pointer(); }

  // Conditions, cheap enough to be looked at in every moment of a wait.
  std::function<bool()> Showing(int row, int col, std::string text) const {
    return
        [this, row, col, text] { return Cells(row, col, static_cast<int>(text.size())) == text; };
  }
  // The name's typed line waits.
  std::function<bool()> AskingName() const { return Showing(5, 1, "Enter your first name? "); }
  // The word-source question waits for its answer.
  std::function<bool()> AskingSource() const {
    return [this] {
      return Cells(7, 1, static_cast<int>(kQuestion.size()) + 1) == std::string(kQuestion) + " " &&
             Cells(8, 1, 5) == "     ";
    };
  }
  std::function<bool()> Guessing(const std::string& name) const {
    return Showing(18, 50, name + std::string(kGuessPrompt));
  }
  std::function<bool()> Won() const { return Showing(24, 28, std::string(kCongratulations)); }
  // The stone's front face is grey: the last fill of the tombstone is done.
  std::function<bool()> StoneDrawn() const {
    return [this] { return Point(220, 440) == 8; };
  }

  // Actions, each once the program asks for it.
  void GiveName(const std::string& name) { script().When(AskingName()).Line(name); }
  void Answer(int key) { script().When(AskingSource()).Key(key); }
  // Answers "Y" and types the word unseen: its count on row 8, then its letters.
  void TypeWord(const std::string& word) {
    Answer('y');
    script().When(Showing(8, 1, std::string(kCountPrompt))).Line(std::to_string(word.size()));
    script().When(Showing(9, 1, std::string(kEntryMessage))).Type(word);
  }
  // Letters typed one after another, a moment apart.
  void Guess(std::string_view letters) {
    for (char c : letters) script().After(0.05).Key(c);
  }
  // The game screen is up: its title panel.
  std::function<bool()> GameScreenUp() const { return Showing(7, 53, "H A N G M A N"); }
  // The letter count's line waits on row 8, the answer "Y" before it.
  std::function<bool()> AskingCount() const { return Showing(7, 62, "Y"); }
  // Ten letters that `word` does not hold: they lose the game.
  static std::string Misses(const std::string& word) {
    std::string letters;
    for (char c = 'A'; letters.size() < 10; ++c)
      if (word.find(c) == std::string::npos) letters += c;
    return letters;
  }
  // F10 a moment after the last action, then the program's run.
  platform::RunResult Leave() {
    script().After(0.05).Extended(platform::scan::kF10);
    return RunGame();
  }
  // F10 while a typed line waits: it leaves once the line has ended.
  platform::RunResult LeaveFromLine() {
    script().After(0.05).Extended(platform::scan::kF10).Key('\r');
    return RunGame();
  }
  platform::RunResult RunGame() { return kzo_test::Run(*machine, KzoHangmanMain); }
  bool LeftForTheMenu(const platform::RunResult& r) const {
    return r.outcome == platform::RunResult::Outcome::kStarted &&
           std::filesystem::path(r.started) == dir.path() / "KZOMENU.EXE";
  }
};

}  // namespace hangman_test
