#include "platform/music.h"

#include <algorithm>
#include <cmath>

#include "platform/errors.h"

namespace platform {

namespace {

constexpr int kSemitonesPerOctave = 12;
constexpr int kHighestNote = 84;
constexpr int kA3Note = 46;
constexpr double kA3_hz = 440;
// Digits past this cannot make a number in any range, and the sum cannot overflow.
constexpr int kNumberCap = 1'000'000;
// Semitones above C of the letters A to G.
constexpr int kLetterSemitone[] = {9, 11, 0, 2, 4, 5, 7};

[[noreturn]] void Refuse() {
  throw BasicError(ErrorCode::kIllegalFunctionCall);
}

// Walks the string with blanks skipped and letters in upper case.
class Reader {
 public:
  static constexpr int kEnd = -1;

  explicit Reader(std::string_view text) : text_(text) {}

  int Peek() {
    while (pos_ < text_.size() && text_[pos_] == ' ') ++pos_;
    if (pos_ == text_.size()) return kEnd;
    char c = text_[pos_];
    return c >= 'a' && c <= 'z' ? c - 'a' + 'A' : static_cast<unsigned char>(c);
  }
  int Take() {
    int c = Peek();
    if (c != kEnd) ++pos_;
    return c;
  }
  bool TakeIf(int c) {
    if (Peek() != c) return false;
    ++pos_;
    return true;
  }
  bool DigitNext() {
    int c = Peek();
    return c >= '0' && c <= '9';
  }
  // A number in [low, high]; anything else (no digits at all included) is refused.
  int Number(int low, int high) {
    if (!DigitNext()) Refuse();
    int value = 0;
    while (DigitNext()) value = std::min(value * 10 + (Take() - '0'), kNumberCap);
    if (value < low || value > high) Refuse();
    return value;
  }
  int Dots() {
    int dots = 0;
    while (TakeIf('.')) ++dots;
    return dots;
  }

 private:
  std::string_view text_;
  size_t pos_ = 0;
};

// Note `note` (0: a rest) of the given length with `dots` dots at `tempo`.
SoundItem Item(int note, int length, int dots, int tempo) {
  // Each dot adds half of what the one before it added: 1 + 1/2 + ... + 1/2^dots.
  double length_s = 60.0 / tempo * 4.0 / length * (2 - std::ldexp(1.0, -dots));
  SoundItem item;
  if (note == 0) {
    item.kind = SoundItem::Kind::kRest;
    item.silent_s = length_s;
  } else {
    item.kind = SoundItem::Kind::kNote;
    item.freq_hz = NoteFrequency(note);
    item.sound_s = length_s * 7 / 8;
    item.silent_s = length_s / 8;
  }
  return item;
}

}  // namespace

double NoteFrequency(int note) {
  return kA3_hz * std::pow(2.0, (note - kA3Note) / double{kSemitonesPerOctave});
}

Tune ParseMusic(std::string_view music, const MusicSettings& settings) {
  Tune tune{{}, settings};
  MusicSettings& s = tune.settings;
  Reader r(music);
  for (int c = r.Take(); c != Reader::kEnd; c = r.Take()) {
    switch (c) {
      case 'A':
      case 'B':
      case 'C':
      case 'D':
      case 'E':
      case 'F':
      case 'G': {
        int note = s.octave * kSemitonesPerOctave + kLetterSemitone[c - 'A'] + 1;
        if (r.TakeIf('#') || r.TakeIf('+'))
          ++note;
        else if (r.TakeIf('-'))
          --note;
        // C- of octave 0 and B# of octave 6 have no note to sound.
        if (note < 1 || note > kHighestNote) Refuse();
        int length = r.DigitNext() ? r.Number(1, 64) : s.length;
        tune.items.push_back(Item(note, length, r.Dots(), s.tempo));
        break;
      }
      case 'N': {
        int note = r.Number(0, kHighestNote);
        tune.items.push_back(Item(note, s.length, r.Dots(), s.tempo));
        break;
      }
      case 'P': {
        int length = r.Number(1, 64);
        tune.items.push_back(Item(0, length, r.Dots(), s.tempo));
        break;
      }
      case 'O':
        s.octave = r.Number(0, 6);
        break;
      case 'T':
        s.tempo = r.Number(32, 255);
        break;
      case 'L':
        s.length = r.Number(1, 64);
        break;
      case 'M': {
        int mode = r.Take();
        if (mode == 'B')
          s.background = true;
        else if (mode == 'F')
          s.background = false;
        else
          Refuse();
        break;
      }
      default:
        Refuse();
    }
  }
  for (SoundItem& item : tune.items) item.background = s.background;
  return tune;
}

}  // namespace platform
