// Placeholder until the clock work lands.
#include "platform/clock.h"

#include "platform/machine.h"

namespace platform {

Clock::Clock(Machine& machine) : machine_(machine) {}
float Clock::Timer() { return static_cast<float>(machine_.backend().LocalTime().seconds); }
std::string Clock::TimeText() { return "00:00:00"; }
std::string Clock::DateText() { return "01-01-1990"; }
void Clock::Sleep(int) {}

}  // namespace platform
