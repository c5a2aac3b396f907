/*
 * Pins down how names in the 8.3 style are handled. DosName cuts the name and the part after the
 * dot to eight and three characters and throws on forbidden ones, while FitsEightThree only
 * accepts a name that needs no change. For patterns, NameKey turns both pattern and name into keys
 * and KeyMatches compares these. HostPath then looks for the name in the working directory without
 * regard to case, which is how a file stored in lower case is found.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/dos_names.h"
#include "platform/errors.h"
#include "platform/machine.h"
#include "tests/support/run.h"

namespace {

using platform::BasicError;
using platform::DosName;
using platform::ErrorCode;

struct NameCase {
  std::string given, dos;
};

class DosNameTest : public ::testing::TestWithParam<NameCase> {};

TEST_P(DosNameTest, NamesAreCutToEightThree) {
  EXPECT_EQ(DosName(GetParam().given), GetParam().dos);
}

INSTANTIATE_TEST_SUITE_P(Names, DosNameTest,
                         ::testing::Values(NameCase{"KZOMENU.DAT", "KZOMENU.DAT"},
                                           NameCase{"math.fcd", "math.fcd"},
                                           NameCase{"SPANISHWORDS.FCD", "SPANISHW.FCD"},
                                           NameCase{"KZOMENU.DATA", "KZOMENU.DAT"},
                                           NameCase{"KZOMENU", "KZOMENU"}, NameCase{"A.", "A"},
                                           NameCase{"MY SET.FCD", "MY SET.FCD"},
                                           NameCase{"\x81\x94.FCD", "\x81\x94.FCD"}));

class RefusedNameTest : public ::testing::TestWithParam<std::string> {};

TEST_P(RefusedNameTest, IsABadFileName) {
  try {
    DosName(GetParam());
    ADD_FAILURE() << "accepted";
  } catch (const BasicError& e) {
    EXPECT_EQ(e.code(), ErrorCode::kBadFileName);
    EXPECT_STREQ(e.what(), "Bad file name");
  }
}

std::vector<std::string> RefusedNames() {
  // The NUL case needs an explicit length, since a string built from the literal alone would stop
  // after "A".
  std::vector<std::string> names = {
      "", ".", "..", ".FCD", "A.B.C", "../KZOMENU.DAT", "C:X.FCD", std::string("A\0B", 3)};
  for (char c : std::string("\"*+,/:;<=>?[\\]|")) names.push_back(std::string("A") + c + "B.FCD");
  // Control characters 1 to 31; zero is the NUL case above.
  for (int c = 1; c < 32; ++c) names.push_back(std::string("A") + static_cast<char>(c) + ".FCD");
  return names;
}

INSTANTIATE_TEST_SUITE_P(Names, RefusedNameTest, ::testing::ValuesIn(RefusedNames()));

// "A." does not fit although DosName takes it, because DosName has to drop the dot.
TEST(DosNameTest, OnlyNamesThatNeedNoCutFitEightThree) {
  for (const char* name : {"MATH.FCD", "math.fcd", "README", "ABCDEFGH.ABC"})
    EXPECT_TRUE(platform::FitsEightThree(name)) << name;
  for (const char* name : {"ABCDEFGHI.FCD", "MATH.FCDX", "A.", ".hidden", "a.b.c", "x?.FCD", ""})
    EXPECT_FALSE(platform::FitsEightThree(name)) << name;
}

struct PatternCase {
  std::string pattern, name;
  bool matches;
};

class PatternTest : public ::testing::TestWithParam<PatternCase> {};

TEST_P(PatternTest, MatchesAsDosDid) {
  const PatternCase& c = GetParam();
  // Name and extension are matched apart. So "*" misses README.TXT, whose extension it leaves
  // uncovered, while "*.*" takes README with its empty one; MATHS fails M?TH because its fifth
  // letter has nothing to match.
  EXPECT_EQ(platform::KeyMatches(platform::NameKey(c.pattern), platform::NameKey(c.name)),
            c.matches);
}

INSTANTIATE_TEST_SUITE_P(
    Patterns, PatternTest,
    ::testing::Values(
        PatternCase{"*.FCD", "MATH.FCD", true}, PatternCase{"*.FCD", "math.fcd", true},
        PatternCase{"*.fcd", "SPANISH.FCD", true}, PatternCase{"*.FCD", "MATH.FC", false},
        PatternCase{"*.FCD", "FCD", false}, PatternCase{"*", "README", true},
        PatternCase{"*", "README.TXT", false}, PatternCase{"*.*", "README", true},
        PatternCase{"M?TH.*", "MOTH.X", true}, PatternCase{"M?TH.*", "MATHS.X", false},
        PatternCase{"MA*.FCD", "MATH.FCD", true}, PatternCase{"MA*.FCD", "MOTH.FCD", false},
        // What follows a '*' in its part is not looked at.
        PatternCase{"*X.FCD", "MATH.FCD", true}));

TEST(DosNameTest, APatternWithARefusedCharacterIsABadFileName) {
  EXPECT_THROW(platform::NameKey("../*.FCD"), BasicError);
}

TEST(HostPathTest, AnExistingFileIsFoundWhateverItsCaseAndANewOneKeepsTheNameGiven) {
  kzo_test::ScratchDir dir;
  platform::HeadlessBackend hb;
  platform::Machine m(hb);
  dir.Write("math.fcd", "x");
  // The name comes back in the spelling on disk, not the one asked for.
  EXPECT_EQ(m.dos().HostPath("MATH.FCD"), "math.fcd");
  EXPECT_TRUE(m.dos().Exists("Math.Fcd"));
  EXPECT_EQ(m.dos().HostPath("SPANISH.FCD"), "SPANISH.FCD");
  EXPECT_FALSE(m.dos().Exists("SPANISH.FCD"));
  // Of two spellings of one name the exact one wins.
  dir.Write("MATH.FCD", "y");
  EXPECT_EQ(m.dos().HostPath("MATH.FCD"), "MATH.FCD");
  // Matches neither file exactly; with math.fcd and MATH.FCD both there, the upper-case one is
  // taken.
  EXPECT_EQ(m.dos().HostPath("Math.fcd"), "MATH.FCD");
  // A directory is no file: the name is taken, and refused.
  std::filesystem::create_directory(dir.path() / "KZOMENU.DAT");
  // Exists answers only whether the name is taken, so it is true for a directory that HostPath
  // refuses.
  EXPECT_TRUE(m.dos().Exists("KZOMENU.DAT"));
  try {
    m.dos().HostPath("kzomenu.dat");
    ADD_FAILURE() << "a directory taken for a file";
  } catch (const BasicError& e) {
    EXPECT_EQ(e.code(), platform::ErrorCode::kPathFileAccessError);
  }
  EXPECT_THROW(m.dos().HostPath("../KZOMENU.DAT"), BasicError);
}

}  // namespace
