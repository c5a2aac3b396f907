/*
 * Checks the game's rules as tables of input and expected result: pointer pixels to answer zones
 * and letters, letters to text columns, a name to its line on the tomb, a random number to a slot
 * of the word list. The rules are called directly, with no machine or script, so a failure points
 * at the arithmetic and not at the game's loop. The slot rule and the word list belong together:
 * slots run from 1 to 137, and the list holds 137 words before its marker.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>

#include "guessing/hangman_rules.h"
#include "guessing/hangman_word_list.h"

namespace hangman {
namespace {

TEST(SourceZone, EachLabelSelectsItsPixelsAndNothingBetween) {
  // The zone values are the labels' text columns. Both sides of an edge are listed: 353 is the
  // last pixel of the first zone, 354 is already in the gap.
  const std::map<int, int> cases = {{313, 40}, {353, 40}, {354, 0}, {368, 0},  {369, 47},
                                    {401, 47}, {402, 0},  {432, 0}, {433, 55}, {456, 55},
                                    {473, 55}, {474, 0},  {312, 0}};
  for (auto [x, zone] : cases) EXPECT_EQ(SourceZone(x), zone) << "x " << x;
  EXPECT_EQ(SourceLabelOf(47)->text, "(N)o");
  EXPECT_EQ(SourceLabelOf(0), nullptr);
}

TEST(LetterUnderPointer, OddLettersCoverFifteenPixelsAndEvenOnesSeventeen) {
  const std::map<int, int> edges = {{101, 1}, {115, 1}, {116, 2},  {132, 2},  {133, 3},
                                    {147, 3}, {148, 4}, {499, 25}, {500, 26}, {516, 26}};
  for (auto [x, letter] : edges) EXPECT_EQ(LetterUnderPointer(x), letter) << "x " << x;
  // Over the whole pointer range every letter gets its pixels, in order, without a gap.
  std::map<int, int> width;
  // The first pixel belongs to letter 1, and a step may keep the letter or go to the next one. The
  // widths add up to the range: 13 x 15 + 13 x 17 = 416 pixels, from 101 to 516.
  int last = 1;
  for (int x = 101; x <= 516; ++x) {
    const int letter = LetterUnderPointer(x);
    EXPECT_TRUE(letter == last || letter == last + 1) << "x " << x;
    last = letter;
    ++width[letter];
  }
  ASSERT_EQ(width.size(), 26u);
  for (auto [letter, pixels] : width) EXPECT_EQ(pixels, letter % 2 == 1 ? 15 : 17) << letter;
}

TEST(LetterColumns, LettersStandEveryOtherColumnFromFourteenAndPositionsFromForty) {
  EXPECT_EQ(LetterColumn(1), 14);
  EXPECT_EQ(LetterColumn(26), 64);
  EXPECT_EQ(PositionColumn(1), 40);
  EXPECT_EQ(PositionColumn(15), 68);
}

TEST(TombName, ShortNamesGetBlanksInFrontLongOnesStayAsTheyAre) {
  // The blanks shrink in uneven steps: five for an empty name, four for one to three letters,
  // three for four, two for five to seven, none for the longer names here.
  const std::map<std::string, std::string> cases = {{"", "     "},
                                                    {"A", "    A"},
                                                    {"Al", "    Al"},
                                                    {"Ann", "    Ann"},
                                                    {"Anna", "   Anna"},
                                                    {"Alice", "  Alice"},
                                                    {"Sophie", "  Sophie"},
                                                    {"Theresa", "  Theresa"},
                                                    {"Waltraud", "Waltraud"},
                                                    {"Maximiliana", "Maximiliana"}};
  for (const auto& [name, tomb] : cases) EXPECT_EQ(TombName(name), tomb) << '"' << name << '"';
}

TEST(ListSlot, EachSlotFromOneToTheCountIsReached) {
  // The slot is int(u x 137) + 1, so 0.25 gives 34.25 and slot 35. The last input is just under 1
  // and must not reach slot 138.
  EXPECT_EQ(ListSlot(0, 137), 1);
  EXPECT_EQ(ListSlot(0.25, 137), 35);
  EXPECT_EQ(ListSlot(0.5, 137), 69);
  EXPECT_EQ(ListSlot(0.99999994, 137), 137);
}

TEST(WordList, HoldsTheHundredAndThirtySevenWordsInOrderThenTheMarkerTwice) {
  const auto end = std::find(WordList.begin(), WordList.end(), kEndMarker);
  ASSERT_EQ(end - WordList.begin(), 137);
  EXPECT_EQ(WordList[137], kEndMarker);
  EXPECT_EQ(WordList[138], kEndMarker);
  EXPECT_EQ(WordList.front(), "ACCOUNT");
  EXPECT_EQ(WordList[136], "WORST");
  EXPECT_TRUE(std::is_sorted(WordList.begin(), end));

  std::map<std::string_view, int> count;
  size_t shortest = 99, longest = 0;
  for (auto word = WordList.begin(); word != end; ++word) {
    ++count[*word];
    shortest = std::min(shortest, word->size());
    longest = std::max(longest, word->size());
    EXPECT_TRUE(std::all_of(word->begin(), word->end(), [](char c) {
      return c >= 'A' && c <= 'Z';
    })) << *word;
  }
  // 137 entries less four repeats leave 133 different words, so a doubled word stands exactly
  // twice.
  EXPECT_EQ(count.size(), 133u);
  std::set<std::string_view> doubles;
  for (auto [word, n] : count)
    if (n > 1) doubles.insert(word);
  EXPECT_EQ(doubles, (std::set<std::string_view>{"AMERICA", "FRANCE", "HOLIDAY", "QUICK"}));
  EXPECT_EQ(count["AMERICA"], 2);
  EXPECT_EQ(shortest, 3u);
  EXPECT_EQ(longest, 12u);
  EXPECT_EQ(count["THANKSGIVING"], 1);
  for (std::string_view word : {"BOY", "FAX", "FUN"}) EXPECT_EQ(count[word], 1) << word;
}

}  // namespace
}  // namespace hangman
