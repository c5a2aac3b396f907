// The sea battle's click step: a press turned into a zone of the click-zone tables.
#pragma once

namespace platform {
class Machine;
}

namespace seabattle {

struct SeaState;

// Driver function 5 for the left button: clears its press count.
void MousePressCount(platform::Machine& machine);
// Driver function 6 for the left button: the releases since the previous query.
int MouseReleaseCount(platform::Machine& machine);

// One poll of the buttons, with `grid_set`/`grid_last` for click rows 1..10 and
// `bar_set`/`bar_last` for row 11; the caller sets `click_x` and `click_y` to 0 first.
// No button: returns at once. Right (with or without left): click_x = right_button_code at
// once. Left: click_x is the zone number and click_y the row (both 0 off every zone), and
// the step returns once the driver has counted a left release.
void GetClick(platform::Machine& machine, SeaState& sea);

}  // namespace seabattle
