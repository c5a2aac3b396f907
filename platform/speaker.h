// The PC speaker: tunes in the music macro notation, tones and the standard beep.
#pragma once

#include <string_view>

namespace platform {

class Machine;

class Speaker {
 public:
  static constexpr int kQueueSize = 32;

  explicit Speaker(Machine& machine);

  // Play a music string (notes A-G with #/+/-, lengths and dots, N, P, O, T, L, MB, MF;
  // either case; blanks ignored). The mode in force at the end of the string decides:
  // background queues the notes (holding the program only until the rest fits the queue),
  // foreground waits until the tune has ended. Settings carry over between tunes. An invalid
  // string throws BasicError(kIllegalFunctionCall). One blocking step.
  void Play(std::string_view music);
  // A tone of `freq_hz` (37-32767) lasting `ticks` clock ticks (18.2 a second), in the mode
  // in force, through the same queue.
  void Sound(double freq_hz, double ticks);
  // The standard beep: waits for background music to end, then 800 Hz in the foreground,
  // a quarter of a second in all with a silent end. Always blocks.
  void Beep();

  bool background() const { return background_; }
  // Notes and rests still waiting in the queue (the one sounding not counted).
  int queued() const;
  // Stop and forget everything queued (the program ends or starts another).
  void Stop();

 private:
  Machine& machine_;
  bool background_ = false;
  int octave_ = 4, length_ = 4, tempo_ = 120;
};

}  // namespace platform
