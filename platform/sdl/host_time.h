// The host's clocks: a steady one for the machine's monotonic time, the wall clock for the
// time of day.
#pragma once

#include "platform/backend.h"

namespace platform {

// Seconds on the host's steady clock; never goes back.
double SteadySeconds();
// The host's local time of day and date.
TimeOfDay HostLocalTime();

}  // namespace platform
