#include "seabattle/delay.h"

#include "platform/machine.h"

void Delay(platform::Machine& machine, double seconds) {
  platform::Clock& clock = machine.clock();
  double end = clock.Timer() + seconds;
  // Near midnight the end is taken again until the clock has fallen back to a small value.
  while (end > 86399) end = clock.Timer() + seconds;
  while (clock.Timer() < end) {
  }
}
