/*
 * Keeps the card set and its file in step, and draws the file list and card frame. Loading and
 * saving share one layout: a title pair, the card pairs, then an end pair. `next_free` links the
 * two: loading leaves it one past the last card, and saving writes the slots below it.
 */
#include "flashcards/flashcard_file.h"

#include "flashcards/flash_state.h"
#include "platform/machine.h"

namespace flashcards {

namespace {
constexpr std::string_view kEndField = "*END";
}  // namespace

std::string FlashcardFileName(std::string_view typed) {
  return platform::UpperCase(typed) + ".FCD";
}

void ClearSides(FlashcardSet& set) {
  for (int k = 1; k <= kMaxCards; ++k) {
    set.side1[k].clear();
    set.side2[k].clear();
  }
}

void LoadFlashcardFile(FlashcardSet& set, platform::TextReader& file) {
  set.side_title1 = file.ReadField();
  set.side_title2 = file.ReadField();
  set.next_free = 1;
  // Each pair is stored before it is tested, so the end pair lands in the slot after the last
  // card: with two cards it fills slot 3 and `next_free` stays 3. After card 100 `next_free` is
  // 101, and the return comes before that slot, which the arrays do not have, is touched.
  for (;;) {
    set.side1[set.next_free] = file.ReadField();
    set.side2[set.next_free] = file.ReadField();
    if (set.side1[set.next_free] == kEndField) return;
    if (++set.next_free == kMaxCards + 1) return;
  }
}

void SaveFlashcardFile(platform::Machine& machine, const FlashcardSet& set) {
  platform::TextWriter file(machine, set.file_name);
  file.WriteLine(set.side_title1 + "," + set.side_title2);
  // Stops below `next_free`, as that slot may still hold the end pair of a load, which would then
  // be written as a card.
  for (int k = 1; k < set.next_free; ++k) file.WriteLine(set.side1[k] + "," + set.side2[k]);
  file.WriteLine(std::string(kEndField) + "," + std::string(kEndField));
  machine.dos().CloseAll();
}

void FileList(platform::Machine& machine) {
  platform::Text& text = machine.text();
  text.Locate(5, 1);
  text.PrintLine("     ***** Current Flashcard Files:");
  text.NewLine();
  try {
    machine.dos().Files("*.FCD");
  } catch (const platform::BasicError& e) {
    // No flashcard file: only the directory row was printed, and is blanked below.
    if (e.code() != platform::ErrorCode::kFileNotFound) throw;
  }
  const std::string blanks(79, ' ');
  // The free-space row (with no file, the directory row), then the directory row.
  text.Locate(text.Row() - 1, 1);
  text.Print(blanks);
  text.Locate(7, 1);
  text.Print(blanks);
  // The point and extension of the names on rows 8 to 13.
  for (int row = 7; row <= 13; ++row) {
    // Names start 18 columns apart, at 1, 19, 37 and 55; after eight characters the four of ".FCD"
    // begin at these columns.
    for (int col : {9, 27, 45, 63}) {
      text.Locate(row, col);
      text.Print("    ");
    }
  }
  text.Locate(15, 1);
}

void CardFrame(platform::Machine& machine, const FlashState& flash) {
  machine.screen().Clear();
  machine.screen().FilledBox(72, 72, 568, 406, flash.frame_colour);
}

}  // namespace flashcards
