#include "guessing/hangman_input.h"

#include <cstdint>

#include "guessing/hangman_rules.h"
#include "guessing/hangman_state.h"
#include "menu/mouse_services.h"
#include "platform/machine.h"

namespace hangman {

namespace {

constexpr int kWhite = 15, kYellow = 14;
constexpr char kQuestion[] = "Do you wish to enter the MYSTERY WORD? (Y)es, (N)o or (E)nd? ";

void PrintLabel(platform::Text& text, const SourceLabel& label) {
  text.Locate(7, label.column);
  text.Print(label.text);
}

// Letter number L in its place on the alphabet row, in the current colour.
void PrintLetter(platform::Text& text, int letter_number) {
  text.Locate(2, LetterColumn(letter_number));
  text.Print(std::string(1, static_cast<char>('@' + letter_number)));
}

}  // namespace

void MouseInit(platform::Machine& machine, std::string& presence) {
  int16_t present = 0;
  MouseReset(machine, present);
  presence = present != 0 ? "Y" : "N";
}

std::string AskWordSource(platform::Machine& machine, const HangmanState& game) {
  platform::Text& text = machine.text();
  const bool mouse = game.mouse_present == "Y";
  text.SetColour(kWhite);
  text.Locate(7, 1);
  text.PrintLine(std::string(79, ' '));
  text.PrintLine(std::string(79, ' '));
  text.Locate(7, 1);
  text.Print(kQuestion);
  // The zone counted as lit: (Y)es, though (N)o is the one in yellow; the first pass puts
  // them right.
  int lit = kSourceLabels[0].column;
  if (mouse) {
    // The pointer moves along the top of row 8, right under the labels.
    MouseXRange(machine, 313, 456);
    MouseYRange(machine, 112, 113);
    MouseSetPos(machine, 374, 112);
    text.SetColour(kYellow);
    PrintLabel(text, kSourceLabels[1]);
    MouseShow(machine);
  }
  std::string answer;
  for (;;) {
    if (mouse) {
      int16_t ax = 0, buttons = 0, x = 0, y = 0;
      MouseStatus(machine, ax, buttons, x, y);
      const int zone = SourceZone(x);
      text.SetColour(kWhite);
      if (zone != lit) {
        if (const SourceLabel* old = SourceLabelOf(lit)) PrintLabel(text, *old);
        text.SetColour(kYellow);
        if (const SourceLabel* now = SourceLabelOf(zone)) PrintLabel(text, *now);
      }
      lit = zone;
      if (zone != 0 && buttons != 0) {
        WaitRelease(machine);
        answer = SourceLabelOf(zone)->answer;
        break;
      }
    }
    const std::string key = machine.keyboard().Inkey();
    if (!key.empty()) {
      answer = platform::UpperCase(key);
      break;
    }
  }
  text.SetColour(kWhite);
  if (mouse) MouseHide(machine);
  return answer;
}

void GetLetter(platform::Machine& machine, HangmanState& game) {
  platform::Text& text = machine.text();
  const bool mouse = game.mouse_present == "Y";
  int lit = 13;  // M
  // Whether the lit letter may show in yellow (M may, from a guess made by key). A white
  // letter is not printed white again while the pointer rests over a used one: the screen
  // stays as it is and the wait idles.
  bool lit_yellow = true;
  if (mouse) {
    // The pointer moves along the caption row, right under the letters.
    MouseXRange(machine, 101, 516);
    MouseYRange(machine, 33, 34);
    text.SetColour(kYellow);
  }
  for (;;) {
    if (mouse) {
      MouseShow(machine);
      int16_t ax = 0, buttons = 0, x = 0, y = 0;
      MouseStatus(machine, ax, buttons, x, y);
      const int l = LetterUnderPointer(x);
      if (l < 1 || l > kLetters) throw platform::ProgramStop{"pointer off the alphabet row"};
      // Over a used letter nothing lights and no press counts; M, lit at the start of every
      // call, takes a press even when it is used.
      bool over_used = false;
      if (l != lit) {
        if (game.letter_used[lit] == 0 && lit_yellow) {
          text.SetColour(kWhite);
          PrintLetter(text, lit);
          lit_yellow = false;
        }
        over_used = game.letter_used[l] != 0;
        if (!over_used) {
          text.SetColour(kYellow);
          PrintLetter(text, l);
          lit_yellow = true;
        }
      }
      if (!over_used) {
        lit = l;
        if (buttons != 0) {
          WaitRelease(machine);
          MouseHide(machine);
          text.SetColour(kYellow);
          PrintLetter(text, l);
          game.letter_number = static_cast<int16_t>(l);
          game.letter = std::string(1, static_cast<char>('@' + l));
          break;
        }
      }
    }
    const std::string key = platform::UpperCase(machine.keyboard().Inkey());
    if (key.empty()) continue;
    if (key.size() == 1 && key[0] >= 'A' && key[0] <= 'Z') {
      game.letter_number = static_cast<int16_t>(key[0] - '@');
      game.letter = key;
      break;
    }
    machine.speaker().Beep();
  }
  text.SetColour(kWhite);
}

}  // namespace hangman
