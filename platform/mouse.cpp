// Placeholder until the mouse driver work lands.
#include "platform/mouse.h"

#include "platform/machine.h"

namespace platform {

MouseDriver::MouseDriver(Machine& machine) : machine_(machine) {}
void MouseDriver::Interrupt(MouseRegisters&, const uint8_t*) { machine_.Step(); }
void MouseDriver::TakeEvent(const HostEvent&) {}
void MouseDriver::Publish() {}

}  // namespace platform
