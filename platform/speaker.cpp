// Placeholder until the speaker work lands.
#include "platform/speaker.h"

#include "platform/machine.h"

namespace platform {

Speaker::Speaker(Machine& machine) : machine_(machine) {}
void Speaker::Play(std::string_view) {}
void Speaker::Sound(double, double) {}
void Speaker::Beep() {}
int Speaker::queued() const { return 0; }
void Speaker::Stop() { machine_.backend().StopSound(); }

}  // namespace platform
