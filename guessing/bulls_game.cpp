#include "guessing/bulls_game.h"

#include <string>

#include "guessing/bulls_get_key.h"
#include "guessing/bulls_state.h"
#include "platform/machine.h"

namespace bulls {

namespace {

constexpr int kFirstRow = 7;  // the row of guess 1
constexpr int kEndRow = 22;   // the row after guess 15
constexpr int kLabelColumn = 16;

// "Guess No. ##" on `row` with the guess number `number`, and a line end.
void LabelGuess(platform::Text& text, int row, int number) {
  text.Locate(row, kLabelColumn);
  text.PrintUsing("Guess No. ##", {number});
  text.NewLine();
}

}  // namespace

void TitleScreen(platform::Machine& machine) {
  machine.screen().Clear();
  machine.text().Locate(2, 27);
  machine.text().PrintLine("B U L L S   A N D   C O W S");
}

void SecretNumber(platform::Machine& machine, BullsState& game) {
  game.secret =
      DrawSecret([&machine] { return machine.random().Next(); }, game.columns, game.largest);
  game.secret_value = SecretValue(game.secret, game.columns);
}

bool GuessLoop(platform::Machine& machine, BullsState& game) {
  platform::Text& text = machine.text();
  game.row = kFirstRow;
  TitleScreen(machine);
  text.Locate(6, 33);
  text.Print("GUESS        BULLS       COWS");
  std::string key;
  for (;;) {
    if (game.row != kFirstRow) LabelGuess(text, game.row - 1, game.row - 7);
    text.Locate(game.row, kLabelColumn);
    text.Print("Your Guess ?                  ");
    text.Locate(game.row, 37 - game.columns);
    game.guess_text.clear();
    for (int c = 0; c < game.columns; ++c) {
      GetKey(machine, key);
      text.Print(key);
      game.guess_text += key;
    }
    // One item too long for the rest of row R: it blanks row R + 1 from column 1, where an
    // Enter's echo has left the keys after it. The block the Enter was typed on stays: kept.
    text.Locate(game.row, kLabelColumn);
    text.Print(std::string(79, ' '));
    if (!AcceptGuess(game.guess_text, game.columns, game.guess)) {
      machine.speaker().Beep();
      continue;
    }
    game.score = ScoreGuess(game.secret, game.guess, game.columns);
    if (game.score.bulls == game.columns) {
      game.end_message = "***** CONGRATULATIONS!!!! *****";
      return true;
    }
    text.Locate(game.row, 48);
    text.PrintUsing("#           #", {game.score.bulls, game.score.cows});
    if (++game.row == kEndRow) {
      game.end_message =
          "*** SORRY-TRY AGAIN! (" + platform::NumberText(game.secret_value) + ") ***";
      return false;
    }
  }
}

bool GameEnd(platform::Machine& machine, BullsState& game, bool won) {
  platform::Text& text = machine.text();
  const int last_row = won ? game.row : game.row - 1;
  LabelGuess(text, last_row, last_row - 6);
  text.Locate(25, MessageColumn(game.end_message));
  text.Print(game.end_message);
  text.Locate(27, 22);
  text.Print("PRESS (C)ontinue Or (R)evise parameters? ");
  std::string key;
  do {
    GetKey(machine, key);
  } while (key != "C" && key != "R");
  return key == "C";
}

}  // namespace bulls
