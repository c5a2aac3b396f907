/*
 * Asks for a flashcard file's name, opens the file to prove it is there, and deletes it on a Y. A
 * BasicError from the opening, the question or the deletion ends in the one message of
 * FileDoesNotExist.
 */
#include "flashcards/delete_flashcard_file.h"

#include "flashcards/feature_prompts.h"
#include "flashcards/flash_state.h"
#include "flashcards/flashcard_file.h"
#include "platform/machine.h"

namespace flashcards {

void DeleteFlashcardFile(platform::Machine& machine, FlashState& flash) {
  platform::Text& text = machine.text();
  FlashcardSet& set = flash.set;
  FeatureScreen(machine, 2, 23, "DELETE AN OLD FLASHCARD DISK FILE");
  AskFlashcardFileName(machine, set, "DELETE", 10);
  try {
    // Opening it is the check that it exists.
    platform::TextReader file(machine, set.file_name);
    text.NewLine();
    text.Print("     ************  ARE YOU SURE THAT YOU WANT TO DELETE ");
    text.PrintLine(set.file_name);
    text.Print("        PLEASE CONFIRM (Y OR N) ");
    const bool yes = AnswerYesOrNo(machine, "");
    // Closed before Kill, so that the file is no longer held open here when it is deleted.
    file.Close();
    if (yes) machine.dos().Kill(set.file_name);
  } catch (const platform::BasicError&) {
    FileDoesNotExist(machine);
  }
}

}  // namespace flashcards
