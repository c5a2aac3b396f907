// Hangman's pure rules: where the pointer points, where letters stand, the stone's name.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace hangman {

// A label of the word-source question on text row 7: its column (the zone's number), the
// pointer x that selects it and the answer it gives.
struct SourceLabel {
  int column;
  int first_x, last_x;
  std::string_view text, answer;
};
constexpr std::array<SourceLabel, 3> kSourceLabels = {{
    {40, 313, 353, "(Y)es", "Y"},
    {47, 369, 401, "(N)o", "N"},
    {55, 433, 473, "(E)nd", "E"},
}};

// The zone of pointer x on the question's row: a label's column, or 0 off the labels.
int SourceZone(int x);
// The label of a zone (40, 47 or 55); nullptr for 0.
const SourceLabel* SourceLabelOf(int zone);

// The letter number under pointer x on the alphabet row: (x - 108) / 16 + 1, rounded halves to
// even, so odd letters cover 15 pixels and even ones 17.
int LetterUnderPointer(int x);
// The column of letter number L on the alphabet row, and of word position i on row 21.
constexpr int LetterColumn(int letter_number) {
  return 2 * letter_number + 12;
}
constexpr int PositionColumn(int position) {
  return 2 * position + 38;
}

// The player's name with blanks in front so that the stone's 10-wide field shows it about in
// the middle: (10 - length) / 2 blanks, rounded halves to even, for names shorter than 8.
std::string TombName(std::string_view player_name);

// The slot 1..words drawn with the random real u in [0, 1).
int ListSlot(double u, int words);

}  // namespace hangman
