/*
 * Draws the menu, waits for one key and runs the feature it names, in a loop without an end. The
 * menu is redrawn in full on each pass, so a feature need not restore the screen, colour or cursor
 * before it returns. All features work on the same FlashState.
 */
#include "flashcards/main_menu.h"

#include <array>
#include <string>
#include <string_view>

#include "flashcards/delete_flashcard_file.h"
#include "flashcards/drill.h"
#include "flashcards/enter_flashcards.h"
#include "flashcards/flash_state.h"
#include "flashcards/math_drill.h"
#include "flashcards/modify_flashcards.h"
#include "flashcards/pause.h"
#include "platform/machine.h"
#include "seabattle/quit_to_menu.h"

namespace flashcards {

namespace {

// MenuTexts: the text of each choice 1-9; the empty ones are no choice.
constexpr std::array<std::string_view, 10> kMenuTexts = {
    "",
    "Enter new flashcards",
    "Modify existing flashcards",
    "Flashcard drill",
    "Delete flashcard file",
    "Create math drill",
    "",
    "",
    "",
    "Return to main menu",
};

void DrawMainMenu(platform::Machine& machine) {
  platform::Text& text = machine.text();
  machine.screen().Clear();
  text.SetColour(14);
  text.Locate(2, 19);
  text.PrintLine("     *** ENTER THE NUMBER FOR THE OPTION ***");
  text.Locate(3, 26);
  text.Print("**** YOU WISH TO RUN ****");
  text.SetColour(15);
  text.Locate(9, 1);
  for (int choice = 1; choice <= 9; ++choice) {
    // An empty text still takes its row, so choice 1 stands on row 9 and choice 9 on row 17. A new
    // choice needs both a text here and a case in MainMenu.
    if (!kMenuTexts[choice].empty())
      text.PrintUsing("                   ###    =    \\                       \\",
                      {choice, kMenuTexts[choice]});
    text.NewLine();
  }
  text.NewLine();
  text.NewLine();
  text.Locate(20, 39);
}

}  // namespace

void MainMenu(platform::Machine& machine, FlashState& flash) {
  platform::Text& text = machine.text();
  for (;;) {
    DrawMainMenu(machine);
    const std::string key = machine.keyboard().WaitKey();
    // In this switch `continue` goes back to redraw the menu, while `break` only leaves the switch
    // and falls to the error message below. A new case must therefore end with `continue`.
    switch (platform::RoundHalfEven(platform::TextValue(key))) {
      case 1:
        EnterFlashcards(machine, flash);
        continue;
      case 2:
        ModifyFlashcards(machine, flash);
        continue;
      case 3:
        FlashcardDrill(machine, flash);
        continue;
      case 4:
        DeleteFlashcardFile(machine, flash);
        continue;
      case 5:
        CreateMathDrill(machine, flash);
        continue;
      case 9:
        // Needs no `break`, because QuitToMenu does not come back; otherwise control would run on
        // into the default.
        QuitToMenu(machine);
      default:
        break;
    }
    machine.speaker().Beep();
    text.NewLine();
    text.PrintLine("     ************  " + key + " IS AN INVALID RESPONSE");
    // Holds the message on the screen before the next pass clears it.
    Pause(machine, 3);
  }
}

}  // namespace flashcards
