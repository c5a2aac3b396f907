// Rename and delete by bare names.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <iterator>
#include <string>

#include "platform/errors.h"
#include "platform/machine.h"
#include "tests/support/run.h"

namespace {

using kzo_test::Failure;
using platform::BasicError;
using platform::ErrorCode;

class DosTest : public ::testing::Test {
 protected:
  kzo_test::ScratchDir dir;
  platform::HeadlessBackend hb;
  // Built from hb, so it has to come after it; destruction runs the other way round.
  platform::Machine m{hb};
};

TEST_F(DosTest, RenameMovesTheFileFoundWhateverItsCase) {
  dir.Write("kzomenu.dat", "LIST");
  m.dos().Rename("KZOMENU.DAT", "KZOMENU.TMP");
  EXPECT_FALSE(dir.Has("kzomenu.dat"));
  EXPECT_EQ(dir.Read("KZOMENU.TMP"), "LIST");
}

TEST_F(DosTest, RenameOntoATakenNameFailsAndKeepsBothFiles) {
  dir.Write("KZOMENU.DAT", "LIST");
  dir.Write("kzomenu.tmp", "LEFT BEHIND");
  // On a case-sensitive host the two .TMP spellings are different names, so the clash is only
  // found by ignoring case.
  EXPECT_EQ(Failure([&] { m.dos().Rename("KZOMENU.DAT", "KZOMENU.TMP"); }),
            ErrorCode::kFileAlreadyExists);
  EXPECT_EQ(dir.Read("KZOMENU.DAT"), "LIST");
  EXPECT_EQ(dir.Read("kzomenu.tmp"), "LEFT BEHIND");
}

TEST_F(DosTest, ReplaceRenamesOverTheOldFileLeavingOneWholeFile) {
  dir.Write("kzomenu.dat", "OLD LIST");
  dir.Write("KZOMENU.TMP", "NEW LIST");
  m.dos().Replace("KZOMENU.TMP", "KZOMENU.DAT");
  EXPECT_EQ(dir.Read("kzomenu.dat"), "NEW LIST");
  // One entry left means that the new text took over the old file's lower-case name and no second
  // spelling was made.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);
  // The first call used up the source, so the existing target does not help.
  EXPECT_EQ(Failure([&] { m.dos().Replace("KZOMENU.TMP", "KZOMENU.DAT"); }),
            ErrorCode::kFileNotFound);
}

TEST_F(DosTest, RenameOrDeleteOfAMissingFileIsFileNotFound) {
  EXPECT_EQ(Failure([&] { m.dos().Rename("KZOMENU.DAT", "KZOMENU.TMP"); }),
            ErrorCode::kFileNotFound);
  EXPECT_EQ(Failure([&] { m.dos().Kill("KZOMENU.TMP"); }), ErrorCode::kFileNotFound);
  // The separator makes the name itself bad, which is reported instead of a missing file.
  EXPECT_EQ(Failure([&] { m.dos().Kill("A/B"); }), ErrorCode::kBadFileName);
}

TEST_F(DosTest, DeleteRemovesTheFileFoundWhateverItsCase) {
  dir.Write("Spanish.fcd", "x");
  m.dos().Kill("SPANISH.FCD");
  EXPECT_FALSE(dir.Has("Spanish.fcd"));
}

}  // namespace
