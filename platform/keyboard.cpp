// Placeholder until the keyboard work lands.
#include "platform/keyboard.h"

#include "platform/machine.h"

namespace platform {

Keyboard::Keyboard(Machine& machine) : machine_(machine) {}
void Keyboard::TakeKey(const HostKey&) { ++key_downs_; }
std::string Keyboard::Inkey() { return {}; }
std::string Keyboard::WaitKey() { return {}; }
std::string Keyboard::InputLine(std::string_view) { return {}; }
int16_t Keyboard::InputInteger(std::string_view) { return 0; }
void Keyboard::ArmTrap(TrapKey key, std::function<void()> handler) {
  traps_[static_cast<int>(key)].handler = std::move(handler);
  traps_[static_cast<int>(key)].armed = true;
}
void Keyboard::DisarmTrap(TrapKey key) { traps_[static_cast<int>(key)].armed = false; }
void Keyboard::DispatchTraps() {}
bool Keyboard::trap_pending() const { return false; }

}  // namespace platform
