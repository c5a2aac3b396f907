#include "flashcards/modify_flashcards.h"

#include <algorithm>

#include "flashcards/feature_prompts.h"
#include "flashcards/flash_state.h"
#include "flashcards/flashcard_file.h"
#include "flashcards/pause.h"
#include "platform/machine.h"

namespace flashcards {

namespace {

// Items first_item to last_item inside the frame, from row 12.
void ListItems(platform::Machine& machine, const FlashcardSet& set, int first_item, int last_item) {
  platform::Text& text = machine.text();
  for (int i = first_item; i <= last_item; ++i) {
    text.Locate(12 + i - first_item, 12);
    text.PrintUsing("###  \\                       \\  \\                       \\",
                    {i, set.side1[i], set.side2[i]});
  }
}

// Pages of items from `current_item` on, until "*END" saves the set.
void CorrectionPage(platform::Machine& machine, FlashState& flash, int current_item) {
  platform::Text& text = machine.text();
  FlashcardSet& set = flash.set;
  for (;;) {
    CardFrame(machine, flash);
    const int first_item = current_item;
    const int last_item = std::min(current_item + 10, set.next_free - 1);
    ListItems(machine, set, first_item, last_item);
    text.Locate(1, 1);
    text.NewLine();
    if (last_item == set.next_free - 1) {
      machine.speaker().Beep();
      text.PrintLine("     ******* END OF FILE *******");
    }
    text.Print("     ENTER ITEM TO CORRECT OR '*END' ");
    const std::string answer = platform::UpperCase(machine.keyboard().InputLine(""));
    if (answer.empty()) {
      // The next page begins with the last item of this one; with no cards that is 0, and
      // item 0 is no card.
      current_item = std::max(last_item, 1);
      continue;
    }
    if (answer == "*END") return SaveFlashcardFile(machine, set);
    const int64_t item = platform::RoundHalfEven(platform::TextValue(answer));
    if (item < first_item || item > last_item) {
      machine.speaker().Beep();
      text.PrintLine("     *********INVALID RESPONSE");
      current_item = first_item;
      Pause(machine, 3);
      continue;
    }
    current_item = static_cast<int>(item);
    const std::string side1 = AskSide1(machine, set);
    if (side1 == "*END") return SaveFlashcardFile(machine, set);
    if (!side1.empty()) set.side1[current_item] = side1;
    const std::string side2 = AskSide2(machine, set);
    if (!side2.empty()) set.side2[current_item] = side2;
  }
}

}  // namespace

void ModifyFlashcards(platform::Machine& machine, FlashState& flash) {
  FlashcardSet& set = flash.set;
  set.next_free = 1;
  ClearSides(set);
  FeatureScreen(machine, 2, 22, "MODIFY AN OLD FLASHCARD DISK FILE");
  AskFlashcardFileName(machine, set, "MODIFY", 10);
  try {
    platform::TextReader file(machine, set.file_name);
    LoadFlashcardFile(set, file);
  } catch (const platform::BasicError&) {
    return FileDoesNotExist(machine);
  }
  machine.dos().CloseAll();
  // The frame shows in light blue on every page, as in a drill.
  flash.frame_colour = 9;
  CorrectionPage(machine, flash, 1);
}

}  // namespace flashcards
