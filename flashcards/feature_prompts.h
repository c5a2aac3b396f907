// What several features show and ask: their heading over the file list, the file's name, a
// card's two sides, yes or no, and the message for a file that cannot be read.
#pragma once

#include <string>
#include <string_view>

namespace platform {
class Machine;
}

namespace flashcards {

struct FlashcardSet;

// Clears the screen, prints `heading` in yellow at `row`, `column` with a line end, then
// the file list under it; the text colour is white after it.
void FeatureScreen(platform::Machine& machine, int row, int column, std::string_view heading);

// "     ENTER THE NAME OF THE FLASHCARD FILE YOU WISH TO <verb>" on a line, the example from
// `column` of the next row and the typed name: set.file_name is set from it. Returns the name
// in upper case.
std::string AskFlashcardFileName(platform::Machine& machine, FlashcardSet& set,
                                 std::string_view verb, int column);

// A card's side 1 (with the hint that "*END" ends, on the next row) and side 2, upper-cased.
std::string AskSide1(platform::Machine& machine, const FlashcardSet& set);
std::string AskSide2(platform::Machine& machine, const FlashcardSet& set);

// Reads Y or N in either case: true for Y. Anything else beeps, prints
// "     INVALID RESPONSE - (Y OR N) " and reads again, `again` printed before the "? ".
bool AnswerYesOrNo(platform::Machine& machine, std::string_view again);

// A file that cannot be opened or read: beep, "     ********* FILE DOES NOT EXIST", a pause
// of 3 seconds, every file closed.
void FileDoesNotExist(platform::Machine& machine);

}  // namespace flashcards
