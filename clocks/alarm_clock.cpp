#include "clocks/alarm_clock.h"

#include "clocks/alarm_dial.h"
#include "clocks/alarm_setting.h"
#include "clocks/alarm_state.h"
#include "platform/machine.h"
#include "seabattle/quit_to_menu.h"

namespace alarmclock {

namespace {

constexpr int kBackground = 0, kOutline = 1, kFace = 4, kCase = 6;
constexpr int kSecondHandColour = 14, kHandColour = 15;
constexpr double kSecondHandRadius = 165, kMinuteHandRadius = 150, kHourHandRadius = 110;

void StartUp(platform::Machine& machine, AlarmClock& clock) {
  machine.screen().SetMode();
  machine.text().SetKeyLabels(false);
  machine.keyboard().ArmTrap(platform::TrapKey::kF10, [&machine] { QuitToMenu(machine); });
  platform::Screen& screen = machine.screen();
  screen.SetPalette(kBackground, 0x3F0000);
  screen.SetPalette(kOutline, 0);
  screen.SetPalette(kFace, 0x20);
  screen.SetPalette(kCase, 0x710);
  clock.face_colour = kFace;
  screen.Clear();
  clock.alarm_time = kNoAlarmTime;
  clock.alarm_state = kAlarmOff;
}

// A line from the centre to the dial point; drawn in the face colour it erases the hand.
void Hand(platform::Machine& machine, double n, double r, int colour) {
  const DialPoint tip = DialAt(n, r);
  machine.screen().Line(kCx, kCy, tip.x, tip.y, colour);
}

[[noreturn]] void MainLoop(platform::Machine& machine, AlarmClock& clock) {
  platform::Clock& timer = machine.clock();
  platform::Text& text = machine.text();
  for (;;) {
    // Polls the time text; the clock gives the processor away until it turns.
    while (timer.TimeText() == clock.t) {
    }
    clock.t = timer.TimeText();
    // On the run's first pass these are 0: the erases at 12 o'clock fall on the fresh face.
    clock.os = clock.s;
    clock.om = clock.m;
    clock.oh = clock.h;
    const HandPositions now = PositionsOf(clock.t);
    clock.s = now.s;
    clock.m = now.m;
    clock.h = now.h;
    text.Locate(28, 15);
    text.PrintUsing(" ##:\\   \\ ", {now.shown_hour, clock.t.substr(clock.t.size() - 5)});
    text.Locate(28, 57);
    text.PrintUsing("\\        \\", {timer.DateText()});
    // The new second hand first: the pixels it shares with the old one end in the face
    // colour, and the minute and hour hands drawn after it cover them.
    Hand(machine, clock.s, kSecondHandRadius, kSecondHandColour);
    Hand(machine, clock.os, kSecondHandRadius, clock.face_colour);
    if (clock.m != clock.om) Hand(machine, clock.om, kMinuteHandRadius, clock.face_colour);
    Hand(machine, clock.m, kMinuteHandRadius, kHandColour);
    if (clock.h != clock.oh) Hand(machine, clock.oh, kHourHandRadius, clock.face_colour);
    Hand(machine, clock.h, kHourHandRadius, kHandColour);
    AlarmCheck(machine, clock);
  }
}

}  // namespace

void StampNumeral(platform::Machine& machine, AlarmClock& clock, int i) {
  machine.text().Locate(1, 1);
  machine.text().PrintNumber(i);
  // Three cells and the top pixel row of row 2: the trailing blank of 10-12 stays outside.
  clock.numeral_bitmap = machine.screen().GetImage(0, 0, 23, 16);
  machine.screen().FilledBox(0, 0, 24, 16, kBackground);
}

void Redraw(platform::Machine& machine, AlarmClock& clock) {
  platform::Screen& screen = machine.screen();
  screen.FilledBox(90, 16, 549, 463, kCase);
  // The roof: the case's two top corners go back to the background above the slopes.
  screen.Line(kCx - kRoofHalfWidth, 0, 0, kCy, kBackground);
  screen.Line(kCx + kRoofHalfWidth, 0, 639, kCy, kBackground);
  screen.Fill(126, 20, kBackground, kBackground);
  screen.Fill(512, 20, kBackground, kBackground);
  screen.Ellipse(kCx, kCy, 205, kOutline, 0.92);
  screen.Fill(kCx, kCy, clock.face_colour, kOutline);
  for (int i = 1; i <= 12; ++i) {
    StampNumeral(machine, clock, i);
    const Corner at = NumeralCorner(i);
    // Exclusive-or on the face: the glyph's colour 15 shows as 11, its colour 0 as the face.
    screen.PutXor(at.x, at.y, clock.numeral_bitmap);
  }
  platform::Text& text = machine.text();
  text.Locate(2, 4);
  text.Print("F1. Alarm ON/OFF");
  StatusLines(machine, clock);
  text.Locate(2, 64);
  text.Print("F2. set alarm");
  machine.keyboard().ArmTrap(platform::TrapKey::kF1,
                             [&machine, &clock] { ToggleAlarm(machine, clock); });
  machine.keyboard().ArmTrap(platform::TrapKey::kF2,
                             [&machine, &clock] { SetAlarm(machine, clock); });
  MainLoop(machine, clock);
}

}  // namespace alarmclock

void KzoAlarmMain(platform::Machine& machine) {
  alarmclock::AlarmClock clock;
  alarmclock::StartUp(machine, clock);
  for (;;) {
    try {
      alarmclock::Redraw(machine, clock);
    } catch (const alarmclock::RebuildClock&) {
      // T, S, M, H, the previous values and the alarm survive into the fresh screen.
    }
  }
}
