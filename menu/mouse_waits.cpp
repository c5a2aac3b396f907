/*
 * Waits for the mouse by polling MouseStatus in tight loops. The plain waits have no time limit;
 * PauseOrClick also watches the clock.
 */
#include "menu/mouse_services.h"

#include "platform/machine.h"

void WaitRelease(platform::Machine& machine) {
  int16_t ax = 0, buttons = 0, x = 0, y = 0;
  do {
    MouseStatus(machine, ax, buttons, x, y);
  } while (buttons != 0);
}

void WaitPress(platform::Machine& machine) {
  int16_t ax = 0, buttons = 0, x = 0, y = 0;
  do {
    MouseStatus(machine, ax, buttons, x, y);
  } while (buttons == 0);
}

void WaitPressWithPosition(platform::Machine& machine, std::string& flag, int16_t& buttons,
                           int16_t& x, int16_t& y) {
  platform::Text& text = machine.text();
  int16_t ax = 0;
  // Cleared so that a value left by the caller cannot skip the loop.
  buttons = 0;
  while (buttons == 0) {
    MouseStatus(machine, ax, buttons, x, y);
    if (platform::UpperCase(machine.keyboard().Inkey()) == "T") {
      if (flag == "Y") {
        flag = "N";
        text.Locate(30, 60, false);
        // Eight blanks cover the full width of the position format.
        text.Print("        ");
      } else {
        flag = "Y";
      }
    }
    if (flag == "Y") {
      text.Locate(30, 60, false);
      text.PrintUsing("###  ###", {x, y});
    }
  }
}

void PauseOrClick(platform::Machine& machine, double seconds) {
  platform::Clock& clock = machine.clock();
  // The clock restarts at 0 at midnight and would never reach a later end. From 86398, 5 seconds
  // gives 86403, so the end is recomputed until the restart makes it about 5.
  double end = clock.Timer() + seconds;
  while (end > 86399) end = clock.Timer() + seconds;
  while (clock.Timer() < end) {
    int16_t ax = 0, buttons = 0, x = 0, y = 0;
    MouseStatus(machine, ax, buttons, x, y);
    if (buttons != 0) {
      // The clock is never below 0, so this ends the outer loop.
      end = 0;
      WaitRelease(machine);
    }
  }
}
