// A small program for the real-window tests: what it does comes from its name (the pack
// starts programs without arguments) or from its first argument.
//   DEMO    draws a few shapes and a text, then follows keys and the mouse (w puts the pointer
//           at 50, 60; q ends it)
//   POLL s  polls the keyboard, the mouse and the clock for s seconds (default 10)
//   CLOCK s polls the time text until it has changed s times (default 10)
//   SLEEP s waits s seconds in the key-ended wait (default 10)
//   HOP     on any key starts DEMO.EXE in its place
//   SHELL   on any key runs CHILD.BAT as a child, then goes on as DEMO
//   FAIL    ends with an error report
#include <cctype>
#include <cstdlib>
#include <string>

#include "platform/machine.h"
#include "platform/sdl/sdl_main.h"

namespace {

using platform::Machine;

int g_seconds = 10;

void Picture(Machine& m) {
  platform::Screen& s = m.screen();
  s.SetMode();
  s.Box(30, 30, 209, 149, 14);
  s.FilledBox(40, 40, 199, 139, 4);
  s.Line(240, 40, 400, 139, 15);
  s.Ellipse(520, 90, 60, 10);
  s.Fill(520, 90, 2, 10);
  m.text().Locate(12, 30);
  m.text().SetColour(11);
  m.text().Print("KZO DEMO");
}

void FollowInput(Machine& m) {
  platform::MouseRegisters r;
  m.mouse().Interrupt(r);  // reset
  r = {1, 0, 0, 0};
  m.mouse().Interrupt(r);  // show
  for (;;) {
    std::string key = m.keyboard().Inkey();
    if (key == "q") throw platform::ProgramEnd{0};
    if (key == "r") m.screen().FilledBox(40, 40, 199, 139, 2);
    if (key == "R") m.screen().FilledBox(40, 40, 199, 139, 13);
    if (key == "w") {
      r = {4, 0, 50, 60};
      m.mouse().Interrupt(r);  // the host pointer goes there too
    }
    if (key.size() == 2 && key[0] == '\0' && key[1] == 63)
      m.screen().FilledBox(40, 40, 199, 139, 5);
    // Presses counted by the driver, so a click between two polls is not lost; a mark above
    // and left of where it was pressed, where the arrow does not cover it.
    for (int16_t button : {0, 1}) {
      r = {5, button, 0, 0};
      m.mouse().Interrupt(r);
      if (r.bx > 0) m.screen().FilledBox(r.cx - 6, r.dx - 6, r.cx - 3, r.dx - 3, 14 - 2 * button);
    }
  }
}

void Demo(Machine& m) {
  Picture(m);
  FollowInput(m);
}

void Poll(Machine& m) {
  Picture(m);
  float start = m.clock().Timer();
  platform::MouseRegisters r;
  while (m.clock().Timer() - start < g_seconds) {
    if (!m.keyboard().Inkey().empty()) break;
    r = {3, 0, 0, 0};
    m.mouse().Interrupt(r);
  }
}

void ClockWait(Machine& m) {
  Picture(m);
  std::string shown = m.clock().TimeText();
  for (int changes = 0; changes < g_seconds;) {
    std::string now = m.clock().TimeText();
    if (now != shown) ++changes;
    shown = now;
  }
}

void Sleep(Machine& m) {
  Picture(m);
  m.clock().Sleep(g_seconds);
}

void Hop(Machine& m) {
  Picture(m);
  m.keyboard().WaitKey();
  m.dos().Run("DEMO");
}

void Shell(Machine& m) {
  Picture(m);
  m.keyboard().WaitKey();
  m.dos().Shell("CHILD.BAT");
  m.text().Print("BACK");
  FollowInput(m);
}

void Fail(Machine& m) {
  Picture(m);
  throw platform::BasicError(platform::ErrorCode::kIllegalFunctionCall);
}

}  // namespace

int main(int argc, char** argv) {
  std::string mode = argc > 1 ? argv[1] : argv[0];
  mode = mode.substr(mode.find_last_of('/') + 1);
  mode = mode.substr(0, mode.find('.'));
  for (char& c : mode) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  if (argc > 2) g_seconds = std::atoi(argv[2]);
  void (*entry)(Machine&) = Demo;
  if (mode == "POLL") entry = Poll;
  if (mode == "CLOCK") entry = ClockWait;
  if (mode == "SLEEP") entry = Sleep;
  if (mode == "HOP") entry = Hop;
  if (mode == "SHELL") entry = Shell;
  if (mode == "FAIL") entry = Fail;
  if (entry == Demo) mode = "DEMO";
  return platform::RunWithSdl(mode.c_str(), entry);
}
