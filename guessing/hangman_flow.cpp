/*
 * Plays hangman from start-up to the return to the menu. KzoHangmanMain runs StartUp once, then
 * loops over four phases that share one HangmanState. Their order matters: NewGame sets
 * mystery_word and letter_count, GameSetUp turns them into blanks, letter codes and counters,
 * GuessLoop works these down, and NextGameWait holds the final picture. The loop has no exit of
 * its own; leaving goes through QuitToMenu.
 */
#include <string>

#include "guessing/hangman.h"
#include "guessing/hangman_input.h"
#include "guessing/hangman_pictures.h"
#include "guessing/hangman_rules.h"
#include "guessing/hangman_state.h"
#include "menu/mouse_services.h"
#include "platform/machine.h"
#include "seabattle/delay.h"
#include "seabattle/quit_to_menu.h"

namespace hangman {

namespace {

constexpr int kWhite = 15, kYellow = 14;
constexpr double kMessageHold_s = 2, kLossHold_s = 3;

void StartUp(platform::Machine& machine, HangmanState& game) {
  machine.screen().SetMode();
  machine.text().SetColour(kWhite);
  // A palette value is blue * 65536 + green * 256 + red, each 0 to 63: colour 0 becomes bright
  // blue, 1 black and 8 light grey, as the drawing code expects.
  machine.screen().SetPalette(0, 63 * 65536);
  machine.screen().SetPalette(1, 0);
  machine.screen().SetPalette(8, 58 * 65536 + 58 * 256 + 58);
  machine.text().SetKeyLabels(false);
  machine.keyboard().ArmTrap(platform::TrapKey::kF10, [&machine] { QuitToMenu(machine); });
  machine.random().Seed(machine.clock().Timer());
  MouseInit(machine, game.mouse_present);
}

// A message on the guess line, held for a while, then the line blanked.
void GuessLineMessage(platform::Machine& machine, const std::string& message) {
  platform::Text& text = machine.text();
  machine.speaker().Beep();
  text.Locate(18, 50);
  text.Print(message);
  Delay(machine, kMessageHold_s);
  text.Locate(18, 50);
  text.Print(std::string(29, ' '));
}

}  // namespace

void NewGame(platform::Machine& machine, HangmanState& game) {
  platform::Text& text = machine.text();
  machine.screen().Clear();
  text.SetColour(kYellow);
  text.Locate(2, 33);
  text.PrintLine("H A N G M A N");
  if (!game.name_asked) {
    game.name_asked = true;
    text.SetColour(kWhite);
    text.Locate(5, 1, true);
    game.player_name = machine.keyboard().InputLine("Enter your first name");
    game.tomb_name = TombName(game.player_name);
  }
  text.Locate(7, 1, true);
  for (;;) {
    game.answer = AskWordSource(machine, game);
    // The question fills columns 1 to 61, so the answer lands right behind it and PrintLine moves
    // on to row 8.
    text.Locate(7, 62);
    text.PrintLine(game.answer);
    // The question hands keys over upper-cased.
    if (game.answer == "E") QuitToMenu(machine);
    if (game.answer == "Y") return EnterTypedWord(machine, game);
    if (game.answer == "N") return PickListWord(machine, game);
    for (int i = 0; i < 3; ++i) machine.speaker().Beep();
    // Printed on row 8; the next AskWordSource blanks rows 7 and 8 and so removes it.
    text.PrintLine("     *** Invalid response ***");
    Delay(machine, kMessageHold_s);
  }
}

void GameSetUp(platform::Machine& machine, HangmanState& game) {
  machine.text().Locate(1, 1, false);
  // Blanks and used marks must be reset before GallowsScreen, which prints from both.
  for (int i = 1; i <= game.letter_count; ++i) game.shown_letters[i] = "_";
  game.letter_used.fill(0);
  game.misses = 0;
  GallowsScreen(machine, game);
  game.letters_left = game.letter_count;
  // Codes count from A = 1, so BOY gives 2, 15 and 25 at positions 1 to 3. Codes of a longer
  // earlier word may remain beyond letter_count, where GuessLoop does not look.
  for (int i = 1; i <= game.letter_count; ++i)
    game.letter_codes[i] = static_cast<int16_t>(game.mystery_word[i - 1] - '@');
}

void GuessLoop(platform::Machine& machine, HangmanState& game) {
  platform::Text& text = machine.text();
  for (;;) {
    text.Locate(18, 50);
    text.Print(game.player_name);
    text.Print(" - Guess a letter ?");
    GetLetter(machine, game);
    const int l = game.letter_number;
    // A repeated letter costs no miss; the player is simply asked again.
    if (game.letter_used[l] == kUsed) {
      GuessLineMessage(machine, "        Used            ");
      continue;
    }
    game.letter_used[l] = kUsed;
    text.Locate(2, LetterColumn(l));
    text.Print(" ");
    bool hit = false;
    // No early exit: a double letter opens all its places at once, so T in BUTTON takes
    // letters_left from 6 to 4.
    for (int i = 1; i <= game.letter_count; ++i) {
      if (game.letter_codes[i] != l) continue;
      text.Locate(21, PositionColumn(i));
      text.Print(game.letter);
      game.shown_letters[i] = game.letter;
      hit = true;
      --game.letters_left;
    }
    if (game.letters_left == 0) {
      text.Locate(24, 28);
      text.Print("* C O N G R A T U L A T I O N S *");
      return;
    }
    if (hit) continue;
    // The step is drawn before the count is tested, so the tenth miss completes the figure ahead
    // of the loss.
    ++game.misses;
    HangmanStep(machine, game, game.misses);
    if (game.misses == kFigureSteps) return LoseGame(machine, game);
  }
}

void LoseGame(platform::Machine& machine, HangmanState& game) {
  platform::Text& text = machine.text();
  text.Locate(22, 45);
  text.Print("Sorry--The WORD was ");
  text.PrintLine(game.mystery_word);
  // Wipes the row of blanks and found letters, columns 40 to 78; even 15 letters end at column 69.
  text.Locate(21, 40);
  text.Print(std::string(39, ' '));
  Delay(machine, kLossHold_s);
  Tombstone(machine, game);
}

void NextGameWait(platform::Machine& machine, const HangmanState& game) {
  for (;;) {
    if (!machine.keyboard().Inkey().empty()) return;
    if (game.mouse_present != "Y") continue;
    int16_t ax = 0, buttons = 0, x = 0, y = 0;
    MouseStatus(machine, ax, buttons, x, y);
    // Waiting for the release keeps this press from also answering the next word-source question.
    if (buttons != 0) return WaitRelease(machine);
  }
}

}  // namespace hangman

void KzoHangmanMain(platform::Machine& machine) {
  hangman::HangmanState game;
  hangman::StartUp(machine, game);
  // Games follow one another until "(E)nd" or F10 leaves for the menu.
  for (;;) {
    hangman::NewGame(machine, game);
    hangman::GameSetUp(machine, game);
    hangman::GuessLoop(machine, game);
    hangman::NextGameWait(machine, game);
  }
}
