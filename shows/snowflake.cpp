/*
 * Draws one flake as a short slanting line in attribute 15.
 */
#include "shows/snowflake.h"

#include "platform/machine.h"

void Snowflake(platform::Machine& machine, double x, double y) {
  machine.screen().Line(x, y, x - 3, y + 5, 15);
}
