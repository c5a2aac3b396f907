/*
 * Tests the pack as a user gets it: the first-run list, the script that assembles the directory,
 * the batch file and the built menu program. The list is checked record by record and then shown
 * by a menu run in the headless machine. The other tests start real processes through the shell
 * and judge them by exit status and by the files they leave. Those commands name files without a
 * directory, so they rely on the scratch directory being the current one.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "tests/menu/menu_test_support.h"

namespace {

namespace fs = std::filesystem;
using menu_test::MenuTest;
using platform::RunResult;

// Binary mode keeps the bytes as they are on disk. A file that cannot be opened gives an empty
// string, not an error.
std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Gives the wait status of the shell, not its exit code: 0 means success, and other values need
// WIFEXITED and WEXITSTATUS to be read.
int Shell(const std::string& command) {
  return std::system(command.c_str());
}

TEST(PackTest, TheFirstRunListHoldsTheTenOtherProgramsInFortyEightByteRecords) {
  std::string list = ReadFile(KZO_INSTALL_LIST);
  const char* names[] = {"KZOSEA",   "KZOFLASH", "KZOHNGMN", "KZOBULL",  "KZOALARM",
                         "KZOCLOCK", "KZOFLY",   "KZOXMAS",  "KZOFLOWR", "KZOART"};
  // Has to stop the test on a wrong size, because substr below throws when a record starts past
  // the end of the list.
  ASSERT_EQ(list.size(), 10u * 48);
  for (size_t i = 0; i < 10; ++i) {
    std::string record = list.substr(48 * i, 48);
    InstallFields fields = ReadInstallRecord(record);
    EXPECT_EQ(fields.name, Field(names[i], 12)) << i;
    EXPECT_NE(fields.description[0], ' ') << i;
    // A record is 30 characters of description, 12 of name and 6 blanks; the blanks start at 30 +
    // 12 = 42.
    EXPECT_EQ(record.substr(42), std::string(6, ' ')) << i;
  }
}

class PackMenuTest : public MenuTest {};

TEST_F(PackMenuTest, AFreshPackShowsItsProgramsOnTheFirstRun) {
  // The test works on a copy because the menu removes the file once it has taken the items over,
  // as the last check shows.
  fs::copy_file(KZO_INSTALL_LIST, dir.path() / "KZOMENU.INS");
  script().When(MenuShown()).Call([&] {
    EXPECT_EQ(Cells(6, 6, 16), "  1 = Sea Battle");
    EXPECT_EQ(Cells(15, 6, 18), " 10 = Pattern Show");
  });
  script().Click(menu_test::kExit.x, menu_test::kExit.y);
  EXPECT_EQ(Run().outcome, RunResult::Outcome::kEnded);
  EXPECT_FALSE(dir.Has("KZOMENU.INS"));
}

// The pack assembled into a scratch directory, as the build does it.
int Assemble(const fs::path& pack_dir) {
  // The definitions stand before -P, since CMake wants them set ahead of the script that reads
  // them.
  return Shell(std::string(KZO_CMAKE) + " -DPACK_DIR=" + pack_dir.string() +
               " -DINSTALL_LIST=" KZO_INSTALL_LIST " -DBATCH=" KZO_PACK_SOURCE
               "/KZOBAT.BAT -P " KZO_PACK_SOURCE "/assemble_pack.cmake");
}

TEST(PackTest, AssemblingPutsTheFirstRunListOnlyIntoAPackWithoutAListOfItsOwn) {
  kzo_test::ScratchDir dir;
  ASSERT_EQ(Assemble(dir.path()), 0);
  EXPECT_EQ(dir.Read("KZOMENU.INS"), ReadFile(KZO_INSTALL_LIST));
  EXPECT_NE(fs::status(dir.path() / "KZOBAT.BAT").permissions() & fs::perms::owner_exec,
            fs::perms::none);

  // The user's list stays, and the first run does not come back.
  fs::remove(dir.path() / "KZOMENU.INS");
  // The pack now looks as it does after a first run: the install list is used up and a list of the
  // user's own exists. Assembling again must respect both.
  dir.Write("KZOMENU.DAT", "the user's list");
  ASSERT_EQ(Assemble(dir.path()), 0);
  EXPECT_EQ(dir.Read("KZOMENU.DAT"), "the user's list");
  EXPECT_FALSE(dir.Has("KZOMENU.INS"));
}

TEST(PackTest, TheBatchFileStartsTheNamedPackProgramAndRefusesOtherNames) {
  kzo_test::ScratchDir dir;
  fs::copy_file(KZO_PACK_SOURCE "/KZOBAT.BAT", dir.path() / "KZOBAT.BAT");
  // A shell script stands in for a program, and the file it writes proves that it was really
  // started.
  dir.Write("KZOTEST.EXE", "#!/bin/sh\necho started > STARTED.TXT\n");
  fs::permissions(dir.path() / "KZOTEST.EXE", fs::perms::owner_all);
  EXPECT_EQ(Shell("/bin/sh KZOBAT.BAT KZOTEST 2>/dev/null"), 0);
  EXPECT_EQ(dir.Read("STARTED.TXT"), "started\n");
  // In turn: an empty argument, a path upwards, a path into a subdirectory and a name that begins
  // with a dot.
  for (const char* name : {"''", "../KZOTEST", "sub/KZOTEST", ".hidden"})
    EXPECT_NE(Shell(std::string("/bin/sh KZOBAT.BAT ") + name + " 2>/dev/null"), 0) << name;
}

// Without a display the menu says so on one line and ends before it uses up the first-run
// list: SDL is left to choose its video driver, as it is for a user.
TEST(PackTest, WithoutADisplayTheMenuSaysSoOnOneLineAndTouchesNoFile) {
  if (!fs::exists(KZO_PACK_DIR "/KZOMENU.EXE")) GTEST_SKIP() << "the pack has no KZOMENU.EXE";
  kzo_test::ScratchDir dir;
  fs::copy_file(KZO_PACK_DIR "/KZOMENU.EXE", dir.path() / "KZOMENU.EXE");
  fs::copy_file(KZO_INSTALL_LIST, dir.path() / "KZOMENU.INS");
  // Without WAYLAND_DISPLAY a Wayland client still tries the default socket in the runtime
  // directory. An empty directory keeps the test from reaching the desktop it is run on.
  fs::create_directory(dir.path() / "runtime");
  // No display named at all, a display number with no server expected behind it, and a host name
  // that cannot be resolved.
  for (const char* display : {"", ":999", "nohost.invalid:0"}) {
    // The sanitizer build would add its report of what the system's display libraries keep.
    std::string command =
        std::string("env -u SDL_VIDEODRIVER -u WAYLAND_DISPLAY ") +
        (*display ? std::string("DISPLAY=") + display : "-u DISPLAY") +
        " ASAN_OPTIONS=detect_leaks=0 XDG_RUNTIME_DIR=" + (dir.path() / "runtime").string() +
        " timeout 20 ./KZOMENU.EXE 2> err.txt";
    int status = Shell(command);
    // Tells a normal exit from a death by signal before the code is read. A menu that hangs is
    // stopped by timeout, whose own exit code differs from the 1 expected here.
    ASSERT_TRUE(WIFEXITED(status)) << display;
    EXPECT_EQ(WEXITSTATUS(status), 1) << display;
    std::string err = dir.Read("err.txt");
    // rfind from position 0 can match just at the start, so this asks whether the message begins
    // with the text.
    EXPECT_EQ(err.rfind("KZOMENU: cannot open a window: no display", 0), 0u) << err;
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    EXPECT_EQ(dir.Read("KZOMENU.INS"), ReadFile(KZO_INSTALL_LIST)) << display;
    EXPECT_FALSE(dir.Has("KZOMENU.DAT")) << display;
  }
}

}  // namespace
