// Flashcard files (.FCD) and the card set: the name rule, loading and saving, the list of
// the files that heads the feature screens, and the card frame.
//
// A file is text of CR LF lines: the two side titles, one line per card (side 1, a comma,
// side 2; at most 100 cards), then the end line "*END,*END".
#pragma once

#include <string>
#include <string_view>

namespace platform {
class Machine;
class TextReader;
}  // namespace platform

namespace flashcards {

struct FlashcardSet;
struct FlashState;

// The file of a typed name: the name in upper case and ".FCD".
std::string FlashcardFileName(std::string_view typed);

// Both sides of slots 1 to 100 become empty texts.
void ClearSides(FlashcardSet& set);

// Fills the titles and the cards from an open file: fields are read as one stream, two a
// card, until a side 1 of exactly "*END" or the 100th card (whose end line is not read). The
// slots not read keep what they held; the file stays open. A file that ends early throws
// the reader's "Input past end of file", the cards read so far in the set.
void LoadFlashcardFile(FlashcardSet& set, platform::TextReader& file);

// Writes the set to `set.file_name` (replacing a file of that name) and closes all files.
void SaveFlashcardFile(platform::Machine& machine, const FlashcardSet& set);

// The heading on row 5 and the names of the .FCD files of the directory from row 8, four to
// a row without their extension (up to 24 names); the cursor ends at row 15, column 1. With
// no file the rows under the heading stay blank.
void FileList(platform::Machine& machine);

// Clears the screen and draws the card frame, a filled box in the frame colour.
void CardFrame(platform::Machine& machine, const FlashState& flash);

}  // namespace flashcards
