#include "flashcards/enter_flashcards.h"

#include <string_view>

#include "flashcards/feature_prompts.h"
#include "flashcards/flash_state.h"
#include "flashcards/flashcard_file.h"
#include "platform/machine.h"

namespace flashcards {

namespace {

constexpr std::string_view kAddQuestion =
    "        DO YOU WISH TO ADD TO AN EXISTING FILE (Y OR N) ";

enum class FileCheck { kNew, kAdd, kLeave };

// The named file: new when it is not there, loaded when the user adds to it. Only "File not
// found" makes a new file: a name the services refuse, or a file that exists but cannot be
// read, is asked for again, so that no card typed is lost at the save or a file replaced
// without the question.
FileCheck CheckFile(platform::Machine& machine, FlashcardSet& set) {
  platform::Text& text = machine.text();
  for (;;) {
    AskFlashcardFileName(machine, set, "CREATE", 5);
    try {
      platform::TextReader file(machine, set.file_name);
      machine.speaker().Beep();
      text.NewLine();
      text.PrintLine("     ************  FILE ALREADY EXISTS!");
      text.Print(kAddQuestion);
      if (!AnswerYesOrNo(machine, kAddQuestion)) return FileCheck::kLeave;
      try {
        LoadFlashcardFile(set, file);
      } catch (const platform::BasicError&) {
        // A file that ends before its end line: the entry goes on with the cards read.
      }
      return FileCheck::kAdd;
    } catch (const platform::BasicError& e) {
      if (e.code() == platform::ErrorCode::kFileNotFound) return FileCheck::kNew;
      machine.speaker().Beep();
    }
  }
}

}  // namespace

void EnterFlashcards(platform::Machine& machine, FlashState& flash) {
  platform::Keyboard& keyboard = machine.keyboard();
  FlashcardSet& set = flash.set;
  set.next_free = 1;
  ClearSides(set);
  FeatureScreen(machine, 2, 24, "     CREATE A NEW FLASHCARD DISK FILE");
  const FileCheck check = CheckFile(machine, set);
  machine.dos().CloseAll();
  if (check == FileCheck::kLeave) return;

  // Titles stay as typed; when adding, they replace the file's.
  set.side_title1 = keyboard.InputLine("     Enter side 1 Title");
  set.side_title2 = keyboard.InputLine("     Enter side 2 Title");
  while (set.next_free <= kMaxCards) {
    const std::string side1 = AskSide1(machine, set);
    if (side1 == "*END") break;
    set.side1[set.next_free] = side1;
    set.side2[set.next_free] = AskSide2(machine, set);
    ++set.next_free;
  }
  SaveFlashcardFile(machine, set);
}

}  // namespace flashcards
