// The one generator of reals in [0, 1): a 24-bit linear congruential generator.
#pragma once

#include <cstdint>

namespace platform {

class Machine;

class Random {
 public:
  // x = (x * 16598013 + 12820163) mod 2^24; value x / 2^24; fixed start state 327680.
  // With a machine, every draw is a step of the program.
  explicit Random(Machine* machine = nullptr) : machine_(machine) {}
  // The same seed gives the same sequence; fractions matter.
  void Seed(double seed);
  // The next value, 0 <= value < 1.
  double Next();

 private:
  Machine* machine_;
  uint32_t state_ = 327680;
};

}  // namespace platform
