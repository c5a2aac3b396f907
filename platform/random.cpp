#include "platform/random.h"

#include <cstring>

#include "platform/machine.h"

namespace platform {

void Random::Seed(double seed) {
  // The seed's high and low 16-bit halves of its upper word, folded into the middle 16 bits
  // of the state, as the old runtime did. The low byte is the start state's, not the
  // current one's, so a seed given again repeats its sequence wherever the generator stood.
  uint64_t bits;
  std::memcpy(&bits, &seed, sizeof bits);
  uint32_t hi = static_cast<uint32_t>(bits >> 32);
  uint32_t mixed = ((hi >> 16) ^ hi) & 0xFFFF;
  state_ = (kStartState & 0xFF) | (mixed << 8);
}

double Random::Next() {
  state_ = (state_ * 16598013u + 12820163u) & 0xFFFFFF;
  if (machine_) machine_->Step();
  return static_cast<double>(state_) / 16777216.0;
}

}  // namespace platform
