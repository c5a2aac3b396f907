#include "flashcards/pause.h"

#include "seabattle/delay.h"

void Pause(platform::Machine& machine, double seconds) {
  // The same wait as Delay, step for step: one definition of the rule.
  Delay(machine, seconds);
}
