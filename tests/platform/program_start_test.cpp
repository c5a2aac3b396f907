// Starting a program in place of the running one, and running one as a child.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/errors.h"
#include "platform/machine.h"
#include "tests/support/run.h"

namespace {

namespace fs = std::filesystem;
using platform::RunResult;
using Argv = std::vector<std::string>;

// Gives each test its own scratch directory, backend and machine. Members are destroyed in reverse
// order, so the machine goes before the backend it was built on.
class ProgramStartTest : public ::testing::Test {
 protected:
  // Writes a small script under the given name. Without the executable flag the file exists but
  // lacks the owner's execute bit, a difference the tests rely on.
  void Program(const std::string& name, bool executable = true) {
    dir.Write(name, "#!/bin/sh\n");
    if (executable)
      fs::permissions(dir.path() / name, fs::perms::owner_exec, fs::perm_options::add);
  }
  std::string Full(const std::string& name) const { return (dir.path() / name).string(); }
  // Takes a plain function pointer, so the lambdas passed in cannot capture and use their own
  // machine parameter. The qualified call is needed because this member hides the helper's name.
  RunResult Run(void (*entry)(platform::Machine&)) { return kzo_test::Run(m, entry); }
  kzo_test::ScratchDir dir;
  platform::HeadlessBackend hb;
  platform::Machine m{hb};
};

TEST_F(ProgramStartTest, AStartInPlaceAddsExeAndFindsTheFileWhateverItsCase) {
  Program("kzosea.exe");
  RunResult r = Run([](platform::Machine& m) { m.dos().Run("KZOSEA"); });
  EXPECT_EQ(r.outcome, RunResult::Outcome::kStarted);
  // The path reported has the spelling on disk, not the one asked for.
  EXPECT_EQ(r.started, Full("kzosea.exe"));
}

TEST_F(ProgramStartTest, AStartInPlaceOfAMissingOrNonExecutableFileIsFileNotFound) {
  Program("KZOMENU.EXE", false);
  Program("KZOSEA.COM");
  fs::create_directory(dir.path() / "KZOFLY.EXE");
  // Each name fails for its own reason: no execute bit, only a .COM where .EXE is added, a
  // directory, and no file at all.
  for (const char* name : {"KZOMENU.EXE", "KZOSEA", "KZOFLY", "NOSUCH.EXE"}) {
    try {
      m.dos().Run(name);
    } catch (const platform::BasicError& e) {
      EXPECT_EQ(e.code(), platform::ErrorCode::kFileNotFound) << name;
    } catch (const platform::ProgramStart&) {
      ADD_FAILURE() << "started " << name;
    }
  }
}

TEST_F(ProgramStartTest, AStartInPlaceClosesEveryOpenFileFirst) {
  Program("KZOMENU.EXE");
  // Static, because a lambda without captures can still reach a static local.
  static platform::TextWriter* left_open;
  RunResult r = Run([](platform::Machine& m) {
    // Left open on purpose: the start itself has to close the file for its text to be on disk.
    left_open = new platform::TextWriter(m, "MATH.FCD");
    left_open->WriteLine("PROBLEM,ANSWER");
    m.dos().Run("KZOMENU.EXE");
  });
  EXPECT_EQ(r.outcome, RunResult::Outcome::kStarted);
  EXPECT_EQ(dir.Read("MATH.FCD"), "PROBLEM,ANSWER\r\n");
  // Deleted after the file has been read, so the destructor cannot be what wrote the line.
  delete left_open;
}

struct ShellCase {
  std::string command;
  Argv argv;  // names relative to the directory; "/bin/sh" as it stands
};

// The fixture already derives from testing::Test, so the parameter comes in through
// WithParamInterface and not through a second Test base.
class ShellTest : public ProgramStartTest, public ::testing::WithParamInterface<ShellCase> {};

TEST_P(ShellTest, RunsTheChildWithAnArgumentVector) {
  Program("KZOBAT.BAT", false);
  Program("edit.com");
  Program("GO.BAT");
  m.dos().Shell(GetParam().command);
  Argv want;
  // An element with a dot counts as a file name and gets the full path; KZOFLASH, ONE and ;RM stay
  // as they are. Plain arguments in the cases must therefore contain no dot.
  for (const std::string& a : GetParam().argv)
    want.push_back(a == "/bin/sh" || a.find('.') == std::string::npos ? a : Full(a));
  ASSERT_EQ(hb.children().size(), 1u);
  EXPECT_EQ(hb.children()[0], want);
}

// Batch files go through /bin/sh whether or not they are executable, other programs are started
// directly, and runs of blanks separate arguments without making empty ones.
INSTANTIATE_TEST_SUITE_P(
    Commands, ShellTest,
    ::testing::Values(ShellCase{"KZOBAT.BAT KZOFLASH", {"/bin/sh", "KZOBAT.BAT", "KZOFLASH"}},
                      ShellCase{"EDIT.COM", {"edit.com"}},
                      ShellCase{"GO.BAT", {"/bin/sh", "GO.BAT"}},
                      ShellCase{"  EDIT.COM   ONE  TWO ", {"edit.com", "ONE", "TWO"}},
                      // Stored or typed text never reaches a shell as a command line.
                      ShellCase{"KZOBAT.BAT ;RM", {"/bin/sh", "KZOBAT.BAT", ";RM"}}));

// Unlike a start in place, Shell reports a missing program on the text screen and returns
// normally. EDIT fails here because no such program was written to this test's directory.
TEST_F(ProgramStartTest, AProgramThatIsNotThereIsBadCommandOrFileName) {
  Program("NOTES.TXT", false);
  m.screen().SetMode();
  for (const char* command : {"FOO.COM", "NOTES.TXT", "EDIT", "../KZOBAT.BAT X", ""}) {
    // Set anew for each command, so that the message starts at column 1 and the cursor ends on row
    // 11.
    m.text().Locate(10, 1);
    m.dos().Shell(command);
    EXPECT_EQ(m.text().ReadBack(10, 1, 24), "Bad command or file name") << command;
    EXPECT_EQ(m.text().Row(), 11);
  }
  EXPECT_TRUE(hb.children().empty());
}

TEST_F(ProgramStartTest, AChildThatCannotBeStartedAtAllIsAnError) {
  Program("GO.BAT");
  // The backend's -1 means that no child could be started, and Shell turns that into a BASIC
  // error.
  hb.OnChild([](const Argv&) { return -1; });
  RunResult r = Run([](platform::Machine& m) { m.dos().Shell("GO.BAT"); });
  EXPECT_EQ(r.outcome, RunResult::Outcome::kError);
  EXPECT_EQ(r.message, "File not found");
}

TEST_F(ProgramStartTest, TheChildsOutcomeIsNotLookedAt) {
  Program("GO.BAT");
  // A child that ran and returned 7 is no failure: the program goes on and ends normally, in
  // contrast to -1 above.
  hb.OnChild([](const Argv&) { return 7; });
  RunResult r = Run([](platform::Machine& m) { m.dos().Shell("GO.BAT"); });
  EXPECT_EQ(r.outcome, RunResult::Outcome::kEnded);
  EXPECT_EQ(hb.children().size(), 1u);
}

}  // namespace
