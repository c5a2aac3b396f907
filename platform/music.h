// Music strings in the music macro notation, read into the notes and rests they sound.
#pragma once

#include <string_view>
#include <vector>

#include "platform/backend.h"

namespace platform {

// What a music string may change; it carries over from one tune to the next.
struct MusicSettings {
  int octave = 4;   // 0-6
  int length = 4;   // default length 1-64 (4 = a quarter note)
  int tempo = 120;  // quarter notes a minute, 32-255
  bool background = false;
};

struct Tune {
  std::vector<SoundItem> items;  // notes and rests in order; start_s is 0, mode as at the end
  MusicSettings settings;        // the settings in force at the end of the string
};

// Read `music` starting from `settings`. Notes A-G (then #, + or -, a length 1-64, dots),
// N 0-84 (0 a rest; dots allowed), P 1-64 (dots allowed), O 0-6, T 32-255, L 1-64, MB, MF;
// either case; blanks are skipped anywhere. A note sounds for 7/8 of its length. Anything
// else throws BasicError(kIllegalFunctionCall); the string is read whole first, so a string
// that fails neither sounds nor changes a setting.
Tune ParseMusic(std::string_view music, const MusicSettings& settings);

// Equal temperament, A of octave 3 (note 46) at 440 Hz; note 1 is C of octave 0 and note 37
// middle C.
double NoteFrequency(int note);

}  // namespace platform
