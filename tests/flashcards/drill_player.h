// A scripted user of the drill: answers each card as it is asked, presses a key after a wrong
// answer, and hands over at the closing screen. Works from Script::Call, so it reads the
// screen only while the program waits.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/format.h"
#include "platform/random.h"
#include "tests/flashcards/flash_fixture.h"

namespace flash_test {

// The cards a drill of `cards` cards seeded with `seed` asks, in order, and the draws it
// takes: picks until more than 2 x (cards + 1) of them hit cards already asked, then the
// rest in file order.
struct DrillReplay {
  std::vector<int> order;
  int draws = 0;
  int picked = 0;  // the cards of `order` that a pick asked; the sweep asked the rest
};

inline DrillReplay ReplayDrill(double seed, int cards) {
  DrillReplay replay;
  if (cards == 0) return replay;
  platform::Random random;
  random.Seed(seed);
  const int next_free = cards + 1;
  std::vector<bool> asked(next_free);
  for (int repeats = 0;;) {
    int k;
    do {
      k = static_cast<int>(platform::RoundHalfEven(random.Next() * next_free));
      ++replay.draws;
    } while (k < 1 || k >= next_free);
    if (!asked[k]) {
      asked[k] = true;
      replay.order.push_back(k);
      ++replay.picked;
    } else if (++repeats > 2 * next_free) {
      break;
    }
  }
  for (int k = 1; k < next_free; ++k)
    if (!asked[k]) replay.order.push_back(k);
  return replay;
}

class DrillPlayer {
 public:
  // `answers`: the right answer to each question side.
  DrillPlayer(FlashMachine& test, std::map<std::string, std::string> answers)
      : answers(std::move(answers)), test_(test) {}

  std::map<std::string, std::string> answers;

  // What is typed for a question (default: its right answer).
  std::function<std::string(const std::string& question, int card)> typed;
  // Run at the closing screen, while it waits for its key.
  std::function<void()> at_end;
  // Run each time a card waits for its answer, before it is typed.
  std::function<void()> at_card;

  struct Asked {
    int card;
    std::string question, title;
  };
  std::vector<Asked> asked;

  void Start() {
    test_.script().When([this] { return CardWaits() || DrillOver(); }).Call([this] { Act(); });
  }

  bool DrillOver() const { return test_.Asks("PRESS ANY KEY TO CONTINUE"); }

 private:
  // A card waits for its answer, the score showing the answers given so far.
  bool CardWaits() const {
    if (!test_.Asks("YOUR ANSWER ? ")) return false;
    const std::string words = test_.Cells(27, 11, 3);
    return asked.empty() ? words == "   " : platform::TextValue(words) == asked.size();
  }

  // The text of a read-back: cells of a colour alone or of no glyph count as blanks.
  static std::string Printed(std::string s) {
    for (char& c : s)
      if (c < ' ' || c > '~') c = ' ';
    return Trimmed(s);
  }
  static std::string Trimmed(const std::string& s) {
    const size_t first = s.find_first_not_of(' ');
    return first == std::string::npos ? "" : s.substr(first, s.find_last_not_of(' ') - first + 1);
  }

  void Act() {
    if (DrillOver()) {
      if (at_end) at_end();
      return;
    }
    if (at_card) at_card();
    Asked a{static_cast<int>(platform::TextValue(test_.Cells(23, 64, 3))), Printed(test_.Row(16)),
            Printed(test_.Cells(8, 15, 40))};
    asked.push_back(a);
    const std::string right = answers[a.question];
    const std::string line = typed ? typed(a.question, a.card) : right;
    test_.script().Line(line);
    const std::string judged = platform::UpperCase(Trimmed(line));
    if (judged != "*END" && judged != right) {
      // The wrong answer's key, once the wipe has run.
      test_.script()
          .When(
              [this] { return test_.Asks("") && test_.Row(29).find("SORRY") != std::string::npos; })
          .Key(' ');
    }
    Start();
  }

  FlashMachine& test_;
};

}  // namespace flash_test
