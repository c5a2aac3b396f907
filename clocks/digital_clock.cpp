/*
 * Runs a twelve-hour digital clock that repaints a large digit only when it changes. Each new time
 * text is reduced to four digit characters; the text itself drives the small line and the colon,
 * while a change in the digits drives the chime and the large cells. The digits last drawn stay in
 * the clock state for that comparison. The loop has no exit of its own, so the F10 trap must be
 * armed before it starts.
 */
#include "clocks/digital_clock.h"

#include "clocks/digital_chime.h"
#include "clocks/digital_digits.h"
#include "clocks/digital_state.h"
#include "clocks/digital_time.h"
#include "platform/format.h"
#include "platform/machine.h"
#include "seabattle/quit_to_menu.h"

namespace digitalclock {

namespace {

constexpr int kBackground = 0, kLit = 10;
constexpr int32_t kDarkGreen = 0x1000;  // green 16

void StartUp(platform::Machine& machine, DigitalClock& clock, std::string_view chime_switch) {
  platform::Screen& screen = machine.screen();
  screen.Clear();
  screen.SetMode();
  screen.SetPalette(kBackground, kDarkGreen);
  machine.text().ShowCursor(false);
  machine.text().SetKeyLabels(false);
  machine.keyboard().ArmTrap(platform::TrapKey::kF10, [&machine] { QuitToMenu(machine); });
  clock.chime_switch = chime_switch;
}

void DrawColon(platform::Machine& machine, int colour) {
  machine.screen().FilledBox(275, 190, 295, 210, colour);
  machine.screen().FilledBox(275, 285, 295, 305, colour);
}

// The small text, and the colon switched once for each new text.
void BlinkColon(platform::Machine& machine, DigitalClock& clock) {
  machine.text().Locate(1, 38);
  machine.text().Print(clock.t);
  if (clock.t == clock.colon_text) return;
  clock.colon_text = clock.t;
  // Phase 1 is the dark one: it turns to 0 and lights the boxes, and 0 turns to 1 and paints them
  // out.
  if (clock.colon_phase == 1) {
    clock.colon_phase = 0;
    DrawColon(machine, kLit);
  } else {
    clock.colon_phase = 1;
    DrawColon(machine, kBackground);
  }
}

// Cell d afresh from the d-th character of D.
void DrawDigit(platform::Machine& machine, const DigitalClock& clock, int d) {
  platform::Screen& screen = machine.screen();
  const int x = CellLeft(d);
  // Lit whatever the colon's phase: after a dark second it stays lit for two.
  if (d == 3) DrawColon(machine, kLit);
  // The old digit is wiped before the zero test, so going from "1259" to "0100" leaves the first
  // cell dark.
  screen.FilledBox(x, kCellTop, x + kCellWidth - 1, kCellBottom, kBackground);
  const int n = static_cast<int>(platform::TextValue(clock.d.substr(d - 1, 1)));
  if (n == 0 && d == 1) return;
  for (const DigitBox& box : DigitBoxes(n))
    screen.FilledBox(x + box.x1, box.y1, x + box.x2, box.y2, kLit);
}

[[noreturn]] void MainLoop(platform::Machine& machine, DigitalClock& clock) {
  platform::Clock& timer = machine.clock();
  for (;;) {
    // Polls the time text; the clock gives the processor away until it turns.
    std::string time_text;
    do {
      time_text = timer.TimeText();
    } while (time_text == clock.last_text);
    clock.last_text = time_text;
    clock.t = TwelveHourForm(time_text);
    clock.d = DigitText(clock.t);
    BlinkColon(machine, clock);
    // A new second alone changes no digit, so the chime starts once for its minute and not again
    // at each second.
    if (clock.d == clock.e) continue;
    Chime(machine, clock);
    for (int d = 1; d <= 4; ++d) {
      // An old text too short to reach this cell counts as changed; "1229" to "1230" redraws cells
      // 3 and 4 only.
      if (clock.e.size() < static_cast<size_t>(d) || clock.e[d - 1] != clock.d[d - 1])
        DrawDigit(machine, clock, d);
    }
    clock.e = clock.d;
  }
}

}  // namespace

void RunClock(platform::Machine& machine, std::string_view chime_switch) {
  DigitalClock clock;
  StartUp(machine, clock, chime_switch);
  MainLoop(machine, clock);
}

}  // namespace digitalclock

void KzoClockMain(platform::Machine& machine) {
  digitalclock::RunClock(machine, digitalclock::kChimeSwitch);
}
