/*
 * Tests text formatting and number parsing that follow old BASIC rules. FormatText walks a format,
 * replacing # runs with numbers and ! and backslash fields with text, and copies the rest; it
 * starts the format over while items remain. Its number fields round halves to even, as do
 * RoundHalfEven and ToInt16. NumberText turns a number into text, and TextValue and
 * ParseWholeNumber go the other way, the first taking what it can from the start of the text and
 * the second refusing a line with anything left over.
 */
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <string>
#include <vector>

#include "platform/errors.h"
#include "platform/format.h"

namespace {

using platform::BasicError;
using platform::ErrorCode;
using platform::FormatText;

std::string Blanks(int n) {
  return std::string(static_cast<size_t>(n), ' ');
}
// A text field n + 2 wide.
std::string Field(int n) {
  return "\\" + Blanks(n) + "\\";
}

struct FormatCase {
  std::string format;
  std::vector<platform::FormatItem> items;
  std::string shown;
};

const std::string kBar = "\xB3";  // the single vertical line of the character set

TEST(FormatTextTest, EveryFormatOfThePackShowsAsExpected) {
  const std::string ship_bar = kBar + "    \\\\  " + kBar + "   \\\\   " + kBar + "   \\\\   " +
                               kBar + "   \\\\   " + kBar + "   \\\\   " + kBar + "   \\\\   " +
                               kBar + " DELETE " + kBar;
  ASSERT_EQ(ship_bar.size(), 64u);
  const std::string score_line =
      "  Words = ###                 Correct = ###" + Blanks(17) + "Score = ###%  ";
  ASSERT_EQ(score_line.size(), 74u);
  const std::string menu_line = Blanks(19) + "###    =    " + Field(23);
  ASSERT_EQ(menu_line.size(), 56u);
  const std::string desc28 = "ABCDEFGHIJKLMNOPQRSTUVWXYZ12";

  // Numbers are set to the right of their field and get a leading % when too wide. A text field is
  // its blanks plus both backslashes: Field(24) holds 26 characters and cuts the 28 of desc28,
  // while Field(28) holds 30 and pads it with two. Scores of 12.5 and 37.5 show as 12 and 38,
  // halves going to the even number.
  const std::vector<FormatCase> cases = {
      {"### = " + Field(24), {3, "Sea Battle"}, "  3 = Sea Battle" + Blanks(16)},
      {"### = " + Field(24), {12, desc28}, " 12 = " + desc28.substr(0, 26)},
      {"### = " + Field(28), {12, desc28}, " 12 = " + desc28 + "  "},
      {"###  ###", {639, 7}, "639    7"},
      {"\\\\  #", {"B1", 6}, "B1  6"},
      {ship_bar,
       {"B1", "B2", "C1", "C2", "S1", "S2"},
       kBar + "    B1  " + kBar + "   B2   " + kBar + "   C1   " + kBar + "   C2   " + kBar +
           "   S1   " + kBar + "   S2   " + kBar + " DELETE " + kBar},
      {"\"\\\\\"", {" 7"}, "\" 7\""},
      {"\"\\\\\"", {"  "}, "\"  \""},
      {"\"\\\\\"", {"12"}, "\"12\""},
      {"##", {5}, " 5"},
      {"##", {99}, "99"},
      {"##", {100}, "%100"},
      {"  You have # shots this round", {6}, "  You have 6 shots this round"},
      {"# hit[s] in !! ", {2, "C", "!"}, "2 hit[s] in C! "},
      {"# hit[s] in !! ", {1, "Battleship", "!"}, "1 hit[s] in B! "},
      {menu_line,
       {2, "EXTEND THE FLASHCARD FILES"},
       Blanks(19) + "  2    =    EXTEND THE FLASHCARD FILE"},
      {score_line,
       {3, 2, static_cast<float>(2) / 3 * 100},
       "  Words =   3                 Correct =   2" + Blanks(17) + "Score =  67%  "},
      {score_line,
       {8, 1, 1.0f / 8 * 100},
       "  Words =   8                 Correct =   1" + Blanks(17) + "Score =  12%  "},
      {score_line,
       {8, 3, 3.0f / 8 * 100},
       "  Words =   8                 Correct =   3" + Blanks(17) + "Score =  38%  "},
      {score_line,
       {1, 1, 100.0f},
       "  Words =   1                 Correct =   1" + Blanks(17) + "Score = 100%  "},
      {"Card ###", {7}, "Card   7"},
      {Field(8), {"SMITH"}, "SMITH     "},
      {Field(8), {"12-27-2026"}, "12-27-2026"},
      {Field(8), {"MAXIMILIANUS"}, "MAXIMILIAN"},
      {"Guess No. ##", {1}, "Guess No.  1"},
      {"Guess No. ##", {10}, "Guess No. 10"},
      {"#           #", {1, 2}, "1           2"},
      {" ##:" + Field(3) + " ", {7, "30:15"}, "  7:30:15 "},
      {" ##:" + Field(3) + " ", {12, "00:00"}, " 12:00:00 "},
      {" " + Field(6) + " ", {"07:30:00"}, " 07:30:00 "},
      {" " + Field(6) + " ", {""}, Blanks(10)},
  };
  for (const FormatCase& c : cases)
    EXPECT_EQ(FormatText(c.format, c.items), c.shown) << "format \"" << c.format << "\"";
}

TEST(FormatTextTest, ItemsRunningOutOrLeftOverDecideWhereTheOutputStops) {
  // Output stops at the first field with no item left, after the text before it: "[#] and [#]"
  // with one item ends at the second opening bracket. At its end the format starts again only if
  // items remain, so three items through "#," give "1,2,3,". A backslash opens a field only when
  // nothing but blanks lies before the next backslash, which is why one case shows its first
  // backslash and the x as plain text.
  const std::vector<FormatCase> cases = {
      {"Card ###", {}, "Card "},
      {"###  ###", {1}, "  1  "},
      {"[#] and [#]", {1}, "[1] and ["},
      {"#,", {1, 2, 3}, "1,2,3,"},
      {"<!>", {"ab", "cd"}, "<a><c>"},
      {"no fields", {}, "no fields"},
      {"\\x\\ \\", {"abcd"}, "\\xabc"},
      {"\\", {}, "\\"},
      {"!", {""}, " "},
      {"###", {-12}, "-12"},
      {"##", {-12}, "%-12"},
      {"#", {-0.4}, "0"},
      {"##", {2.5}, " 2"},
      {"##", {3.5}, " 4"},
      {"##", {1e12}, "%1000000000000"},
  };
  for (const FormatCase& c : cases)
    EXPECT_EQ(FormatText(c.format, c.items), c.shown) << "format \"" << c.format << "\"";
}

TEST(FormatTextTest, WrongItemsAreTheOldRuntimeErrors) {
  auto code = [](auto call) {
    try {
      call();
    } catch (const BasicError& e) {
      return e.code();
    }
    return ErrorCode::kBadFileName;  // stands for "no error" here
  };
  EXPECT_EQ(code([] { FormatText("##", {"7"}); }), ErrorCode::kTypeMismatch);
  EXPECT_EQ(code([] { FormatText("!", {7}); }), ErrorCode::kTypeMismatch);
  // A format with no field can never use up an item, so starting it over would not end; it is an
  // error instead.
  EXPECT_EQ(code([] { FormatText("none", {7}); }), ErrorCode::kIllegalFunctionCall);
  EXPECT_EQ(FormatText("none", {}), "none");
}

TEST(RoundingTest, RealsBecomeIntegersHalvesToEvenAndIntegerPartsRoundDown) {
  struct Case {
    double value;
    int64_t rounded, integer_part;
  };
  // IntegerPart rounds toward minus infinity, so -0.5 gives -1 where rounding gives 0. Converting
  // a double beyond int64_t is undefined in C++, so the ends of the range, and 0 for NaN, have to
  // be chosen explicitly.
  const Case cases[] = {
      {39 - 0.5 - 17, 22, 21},
      {(81 - 30) / 2.0, 26, 25},
      {(81 - 29) / 2.0, 26, 26},
      {(81 - 12) / 2.0, 34, 34},
      {(81 - 11) / 2.0, 35, 35},
      {(81 - 31) / 2.0, 25, 25},
      {(81 - 32) / 2.0, 24, 24},
      {-2.5, -2, -3},
      {-3.5, -4, -4},
      {-0.5, 0, -1},
      {0.49999999, 0, 0},
      {1e30, INT64_MAX, INT64_MAX},
      {-1e30, INT64_MIN, INT64_MIN},
      {std::nan(""), 0, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(platform::RoundHalfEven(c.value), c.rounded) << c.value;
    EXPECT_EQ(platform::IntegerPart(c.value), c.integer_part) << c.value;
  }
  // (10 - L) / 2 for L = 0 to 7, as a whole number.
  const int64_t halves[] = {5, 4, 4, 4, 3, 2, 2, 2};
  // Halves to even make 4 appear three times: 4.5 falls to 4, 4 stays and 3.5 rises to 4.
  for (int l = 0; l < 8; ++l) EXPECT_EQ(platform::RoundHalfEven((10 - l) / 2.0), halves[l]) << l;
}

TEST(RoundingTest, SixteenBitConversionRefusesWhatDoesNotFit) {
  EXPECT_EQ(platform::ToInt16(32767.4), 32767);
  // -32768.5 is a half and goes to the even -32768, which still fits; 32767.5 goes to 32768, which
  // does not.
  EXPECT_EQ(platform::ToInt16(-32768.5), -32768);
  EXPECT_EQ(platform::ToInt16(2.5), 2);
  // NaN must be caught before rounding, because RoundHalfEven would turn it into 0.
  for (double v : {32767.5, -32768.6, 1e10, HUGE_VAL, -HUGE_VAL, std::nan("")}) {
    try {
      platform::ToInt16(v);
      ADD_FAILURE() << v << " converted";
    } catch (const BasicError& e) {
      EXPECT_EQ(e.code(), ErrorCode::kOverflow);
    }
  }
}

TEST(NumberTextTest, NumbersGetTheirSignPositionAndTheOldDigits) {
  struct Case {
    double value;
    const char* text;
  };
  // A number that is not negative gets a blank where the minus would stand, and no zero goes
  // before the point. Fractions keep seven significant digits, so 123456.78 ends in .8 and
  // 12345678.5 needs an exponent, while the whole number 1073741824 keeps all ten.
  const Case cases[] = {
      {7, " 7"},
      {-3, "-3"},
      {0, " 0"},
      {-0.0, " 0"},
      {531, " 531"},
      {13, " 13"},
      {0.5, " .5"},
      {-0.25, "-.25"},
      {12.5, " 12.5"},
      {86399.5, " 86399.5"},
      {2.0 / 3, " .6666667"},
      {0.001, " .001"},
      {2.5e-8, " 2.5E-08"},
      {1073741824, " 1073741824"},
      {-2147483648.0, "-2147483648"},
      {1e20, " 1E+20"},
      {123456.78, " 123456.8"},
      {1234567.25, " 1234567"},
      {12345678.5, " 1.234568E+07"},
  };
  for (const Case& c : cases) EXPECT_EQ(platform::NumberText(c.value), c.text) << c.value;
}

TEST(TextValueTest, TheLongestNumericBeginningCounts) {
  struct Case {
    const char* text;
    double value;
  };
  // An exponent without digits is left out, so "2E+" is 2. Hex is read as signed: up to FFFF in 16
  // bits, so FFFF is -1, and above that in 32 bits, so 10000 is 65536 and FFFFFFFF is -1 again.
  const Case cases[] = {
      {"", 0},         {"abc", 0},         {"   42", 42},      {" 7", 7},
      {"12abc", 12},   {"-3.5", -3.5},     {"+7", 7},          {".5", 0.5},
      {"1.5E2", 150},  {"1.5d2x", 150},    {"2e", 2},          {"2E+", 2},
      {"25E-1", 2.5},  {"30:15", 30},      {"1 2", 1},         {"-", 0},
      {".", 0},        {"- 5", 0},         {"0", 0},           {"09", 9},
      {"&H10", 16},    {"&HFFFF", -1},     {"&H8000", -32768}, {"&h7fff", 32767},
      {"&H03E0", 992}, {"&H10000", 65536}, {"&HFFFFFFFF", -1}, {"&Hxyz", 0},
      {"&", 0},        {"1E-999", 0},
  };
  for (const Case& c : cases) EXPECT_EQ(platform::TextValue(c.text), c.value) << c.text;
  // Too large for a double: the largest one, so range checks still refuse it.
  EXPECT_EQ(platform::TextValue("1E999"), DBL_MAX);
  EXPECT_EQ(platform::TextValue("-1D999"), -DBL_MAX);
  EXPECT_EQ(platform::TextValue("&H" + std::string(300, 'F')), DBL_MAX);
}

// Whole refers to the line, not the number: 2.5 passes. Blanks around the number are allowed, but
// "12abc", which TextValue reads as 12, is refused.
TEST(TextValueTest, AWholeNumberMustFillTheWholeLine) {
  struct Case {
    const char* text;
    bool ok;
    double value;
  };
  const Case cases[] = {
      {" 12 ", true, 12},  {"-7", true, -7},    {"2.5", true, 2.5}, {"&HFF", true, 255},
      {"1E3", true, 1000}, {"12abc", false, 0}, {"1,2", false, 0},  {"", false, 0},
      {"   ", false, 0},   {"abc", false, 0},   {"1 2", false, 0},  {"+", false, 0},
  };
  for (const Case& c : cases) {
    double v = -99;
    EXPECT_EQ(platform::ParseWholeNumber(c.text, v), c.ok) << c.text;
    if (c.ok) {
      EXPECT_EQ(v, c.value) << c.text;
    }
  }
}

TEST(UpperCaseTest, OnlyTheLettersAToZChange) {
  EXPECT_EQ(platform::UpperCase("kzomenu.dat"), "KZOMENU.DAT");
  // The characters just outside a to z and A to Z are tried, and bytes above 127 stay as they are.
  EXPECT_EQ(platform::UpperCase("a`z{@[ \x84\xE1"), "A`Z{@[ \x84\xE1");
}

}  // namespace
