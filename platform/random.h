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
  // The same seed gives the same sequence, whatever was drawn before. Only the seed's upper
  // 32 bits count: whole seeds up to 2^20 all differ, fractions count to about 1/16 at 86399.
  void Seed(double seed);
  // The next value, 0 <= value < 1.
  double Next();

 private:
  static constexpr uint32_t kStartState = 327680;
  Machine* machine_;
  uint32_t state_ = kStartState;
};

}  // namespace platform
