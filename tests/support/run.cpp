/*
 * Support code for tests that run a program headless: a temporary current directory, a check for
 * expected errors, and checks on the sounds and pixels a run leaves. Tests create a ScratchDir
 * first, since its constructor moves the whole process into the new directory and its destructor
 * moves it back. Run drives the machine, and on failure goes through SaveFrame and OutDir to leave
 * a picture.
 */
#include "tests/support/run.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <random>
#include <sstream>

namespace kzo_test {

// Only BasicError is caught; an exception of another type passes through to the caller.
// ADD_FAILURE does not leave the function, so the last return just supplies a value.
platform::ErrorCode Failure(const std::function<void()>& action) {
  try {
    action();
  } catch (const platform::BasicError& e) {
    return e.code();
  }
  ADD_FAILURE() << "no error";
  return platform::ErrorCode::kIllegalFunctionCall;
}

ScratchDir::ScratchDir() : old_(std::filesystem::current_path()) {
  std::random_device rd;
  path_ = std::filesystem::temp_directory_path() /
          ("kzo-test-" + std::to_string(rd()) + "-" + std::to_string(rd()));
  std::filesystem::create_directories(path_);
  std::filesystem::current_path(path_);
}

ScratchDir::~ScratchDir() {
  std::error_code ec;
  // Step out before deleting, as some systems refuse to remove the current directory. The
  // error_code overloads report failure without throwing from the destructor.
  std::filesystem::current_path(old_, ec);
  std::filesystem::remove_all(path_, ec);
}

void ScratchDir::Write(const std::string& name, const std::string& bytes) const {
  // The temporary stream closes at the end of this statement, so the bytes can be read back at
  // once. Binary mode keeps line ends as given.
  std::ofstream(path_ / name, std::ios::binary) << bytes;
}

std::string ScratchDir::Read(const std::string& name) const {
  std::ifstream in(path_ / name, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

bool ScratchDir::Has(const std::string& name) const {
  return std::filesystem::exists(path_ / name);
}

void WriteProgram(const ScratchDir& dir, const std::string& name) {
  dir.Write(name, "#!/bin/sh\n");
  std::filesystem::permissions(dir.path() / name, std::filesystem::perms::owner_all);
}

int Beeps(const platform::HeadlessBackend& hb) {
  int beeps = 0;
  for (const platform::SoundItem& s : hb.sounds())
    beeps += s.kind == platform::SoundItem::Kind::kBeep;
  return beeps;
}

std::filesystem::path OutDir() {
  const char* env = std::getenv("KZO_TEST_OUT");
  std::filesystem::path dir = env ? env : std::filesystem::temp_directory_path() / "kzo-test-out";
  std::filesystem::create_directories(dir);
  return dir;
}

std::string SaveFrame(const platform::Machine& machine, const std::string& tag) {
  return SaveFrame(machine.screen().frame(), tag);
}

std::string SaveFrame(const platform::Frame& frame, const std::string& tag) {
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  std::string name = info ? std::string(info->test_suite_name()) + "." + info->name() : "frame";
  // Parameterized tests have slashes in their names, which would otherwise act as directories in
  // the path.
  for (char& c : name)
    if (c == '/') c = '_';
  std::string path = (OutDir() / (name + "-" + tag + ".png")).string();
  platform::SavePng(frame, path);
  return path;
}

int CountAttr(const platform::Frame& frame, int attr, int x1, int y1, int x2, int y2) {
  int n = 0;
  for (int y = y1; y <= y2; ++y)
    for (int x = x1; x <= x2; ++x) n += frame.At(x, y) == attr;
  return n;
}

bool ScreenBlank(const platform::Machine& machine) {
  const platform::Frame& f = machine.screen().frame();
  const uint8_t* pixels = f.pixels();
  return std::all_of(pixels, pixels + platform::Frame::kWidth * platform::Frame::kHeight,
                     [](uint8_t a) { return a == 0; });
}

bool TextInColour(const platform::Machine& machine, int row, int col, int count, int colour) {
  const std::string shown = machine.text().ReadBack(row, col, count);
  for (size_t i = 0; i < shown.size(); ++i) {
    // Cells count from 0 along the rows, so a run wraps by itself: row 2, col 1 gives cell
    // kColumns, hence left 0 and top 16.
    const int cell = (row - 1) * platform::Text::kColumns + (col - 1) + static_cast<int>(i);
    const int left = cell % platform::Text::kColumns * 8,
              top = cell / platform::Text::kColumns * 16;
    const unsigned char* glyph = platform::Glyph(static_cast<unsigned char>(shown[i]));
    for (int y = 0; y < 16; ++y)
      for (int x = 0; x < 8; ++x) {
        // Bit 7 is the leftmost pixel: a glyph byte of 0x81 wants colour at x 0 and 7.
        const int want = (glyph[y] >> (7 - x)) & 1 ? colour : 0;
        if (machine.screen().Point(left + x, top + y) != want) return false;
      }
  }
  return true;
}

platform::RunResult Run(platform::Machine& machine, void (*entry)(platform::Machine&)) {
  platform::RunResult r = machine.Run(entry);
  // This also holds for failures recorded before the run began.
  if (::testing::Test::HasFailure()) {
    ADD_FAILURE() << "frame saved as " << SaveFrame(machine, "end");
  }
  return r;
}

}  // namespace kzo_test
