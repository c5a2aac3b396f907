// Running a program headless inside a test, in a scratch directory of its own.
#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "platform/errors.h"
#include "platform/headless/headless_backend.h"
#include "platform/machine.h"

namespace kzo_test {

// The code of the error that `action` stops with; a test failure when it stops with none.
platform::ErrorCode Failure(const std::function<void()>& action);

// A fresh, empty current directory for the test; the old one comes back at the end.
class ScratchDir {
 public:
  ScratchDir();
  ~ScratchDir();
  const std::filesystem::path& path() const { return path_; }
  // Write a file of bytes into it.
  void Write(const std::string& name, const std::string& bytes) const;
  std::string Read(const std::string& name) const;
  bool Has(const std::string& name) const;

 private:
  std::filesystem::path path_, old_;
};

// A file the program-start services take for a program (a start in place ends the run with it).
void WriteProgram(const ScratchDir& dir, const std::string& name);

// The standard beeps among the sounds of a run.
int Beeps(const platform::HeadlessBackend& hb);

// Where a failing test leaves its pictures: $KZO_TEST_OUT or the temporary directory.
std::filesystem::path OutDir();

// Save the frame as <OutDir>/<test name>-<tag>.png; returns the path.
std::string SaveFrame(const platform::Machine& machine, const std::string& tag);
std::string SaveFrame(const platform::Frame& frame, const std::string& tag);

// Pixels of attribute `attr`, all of them or those of a rectangle (both corners included).
int CountAttr(const platform::Frame& frame, int attr, int x1 = 0, int y1 = 0,
              int x2 = platform::Frame::kWidth - 1, int y2 = platform::Frame::kHeight - 1);

// Every pixel of the frame is attribute 0 (a cleared screen).
bool ScreenBlank(const platform::Machine& machine);

// The `count` cells from (row, col), running on into the next rows, show the characters they
// read back as in `colour`: each glyph's pixels in it, every other pixel of the cell attribute 0.
bool TextInColour(const platform::Machine& machine, int row, int col, int count, int colour);

// Run `entry` to its end; when the current test has failed by then, save the frame.
platform::RunResult Run(platform::Machine& machine, void (*entry)(platform::Machine&));

}  // namespace kzo_test
