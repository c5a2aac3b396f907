// The PC speaker: tunes in the music macro notation, tones and the standard beep.
//
// The note queue is kept here on the backend's monotonic clock: every item gets its start
// time (right after what is queued, or now when the speaker is idle) and goes to the backend
// with it, so the program's timing is the same with or without an audio device.
#pragma once

#include <deque>
#include <string_view>

#include "platform/backend.h"
#include "platform/music.h"

namespace platform {

class Machine;

class Speaker {
 public:
  // Notes, rests and tones waiting to sound; the one sounding takes no place.
  static constexpr int kQueueSize = 32;
  static constexpr double kTicksPerSecond = 18.2;
  static constexpr double kBeep_hz = 800;
  // A beep sounds for most of its quarter second and is silent at the end, so that beeps
  // in a row stay apart.
  static constexpr double kBeepSound_s = 0.2;
  static constexpr double kBeepSilent_s = 0.05;

  explicit Speaker(Machine& machine);

  // Play a music string (see ParseMusic). The string is read whole first, and the mode in
  // force at its end decides: background queues the notes (holding the program only until
  // the rest fits the queue), foreground waits until the tune has ended. Settings carry over
  // between tunes. An invalid string throws BasicError(kIllegalFunctionCall) and changes
  // nothing. One blocking step.
  void Play(std::string_view music);
  // A tone of `freq_hz` (37-32767) lasting `ticks` clock ticks (0-65535, 18.2 a second), in
  // the mode in force, through the same queue. It sounds for its whole length. Out of range:
  // BasicError(kIllegalFunctionCall).
  void Sound(double freq_hz, double ticks);
  // The standard beep: waits for background music to end, then 800 Hz in the foreground,
  // a quarter of a second in all with a silent end. Always blocks.
  void Beep();

  bool background() const { return settings_.background; }
  const MusicSettings& settings() const { return settings_; }
  // Notes and rests still waiting in the queue (the one sounding not counted).
  int queued() const;
  // Stop and forget everything queued (the program ends or starts another). The settings
  // stay as they are.
  void Stop();

 private:
  // Give `item` its start time and hand it to the backend, first waiting for a free place.
  void Enqueue(SoundItem item);
  // Forget the start times that have come.
  void DropStarted();

  Machine& machine_;
  MusicSettings settings_;
  std::deque<double> waiting_starts_s_;  // start times of the queued items yet to sound
  double end_s_ = 0;                     // when everything queued has ended
};

}  // namespace platform
