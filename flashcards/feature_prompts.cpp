/*
 * Holds the screen heading, questions and error message that the flashcard features share. A
 * feature calls FeatureScreen first, which leaves the cursor below the file list, and the
 * questions then print on from there. Typed names, card sides and yes-or-no answers are put in
 * upper case here, so callers compare with capitals only.
 */
#include "flashcards/feature_prompts.h"

#include "flashcards/flash_state.h"
#include "flashcards/flashcard_file.h"
#include "flashcards/pause.h"
#include "platform/machine.h"

namespace flashcards {

void FeatureScreen(platform::Machine& machine, int row, int column, std::string_view heading) {
  platform::Text& text = machine.text();
  machine.screen().Clear();
  text.SetColour(14);
  text.Locate(row, column);
  text.PrintLine(heading);
  // The list is printed while yellow is still set, and it moves the cursor to row 15, column 1,
  // where the feature's first question starts.
  FileList(machine);
  text.SetColour(15);
}

std::string AskFlashcardFileName(platform::Machine& machine, FlashcardSet& set,
                                 std::string_view verb, int column) {
  platform::Text& text = machine.text();
  text.PrintLine("     ENTER THE NAME OF THE FLASHCARD FILE YOU WISH TO " + std::string(verb));
  text.ToColumn(column);
  text.Print("i.e. 'SPANISH' (100 8 CHARACTERS) ");
  const std::string name = platform::UpperCase(machine.keyboard().InputLine(""));
  // The set gets the name with its extension and the caller the bare one: "spanish" gives
  // "SPANISH.FCD" and "SPANISH".
  set.file_name = FlashcardFileName(name);
  return name;
}

std::string AskSide1(platform::Machine& machine, const FlashcardSet& set) {
  platform::Text& text = machine.text();
  // Three items: one that does not fit in the rest of the row starts the next.
  text.Print("     ENTER SIDE 1 OF FLASHCARD (");
  text.Print(set.side_title1);
  text.Print(") ");
  // Always past column 10, so the hint goes to the next row.
  text.ToColumn(10);
  text.Print("OR '*END' TO QUIT ");
  // Upper case lets a typed "*end" match the "*END" that EnterFlashcards tests for.
  return platform::UpperCase(machine.keyboard().InputLine(""));
}

std::string AskSide2(platform::Machine& machine, const FlashcardSet& set) {
  platform::Text& text = machine.text();
  text.Print("     ENTER SIDE 2 OF FLASHCARD (");
  text.Print(set.side_title2);
  text.Print(") ");
  return platform::UpperCase(machine.keyboard().InputLine(""));
}

// The caller prints the question the first time; `again` serves only the repeats. Nothing but Y or
// N ends the loop.
bool AnswerYesOrNo(platform::Machine& machine, std::string_view again) {
  for (;;) {
    const std::string answer = platform::UpperCase(machine.keyboard().InputLine(""));
    if (answer == "Y" || answer == "N") return answer == "Y";
    machine.speaker().Beep();
    machine.text().PrintLine("     INVALID RESPONSE - (Y OR N) ");
    machine.text().Print(again);
  }
}

void FileDoesNotExist(platform::Machine& machine) {
  machine.speaker().Beep();
  machine.text().PrintLine("     ********* FILE DOES NOT EXIST");
  Pause(machine, 3);
  machine.dos().CloseAll();
}

}  // namespace flashcards
