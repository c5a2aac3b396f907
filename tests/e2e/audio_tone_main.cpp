// A small program for the real-window tests: plays two half notes in the foreground, A of
// octave 3 (440 Hz) and then A of octave 4 (880 Hz), and ends.
#include "platform/machine.h"
#include "platform/sdl/sdl_main.h"

namespace {

void PlayTwoNotes(platform::Machine& m) {
  m.screen().SetMode();
  m.text().Print("TONE");
  m.speaker().Play("T120 O3 L2 A O4 A");
}

}  // namespace

int main() {
  return platform::RunWithSdl("TONE", PlayTwoNotes);
}
