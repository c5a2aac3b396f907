/*
 * Feeds short music strings to ParseMusic together with starting MusicSettings, then inspects the
 * returned Tune. Its items give kind, frequency, sounding time and silent time, and its settings
 * give the state in which the string ended. Lengths are compared in seconds through two small
 * helpers, and pitches against fixed values or NoteFrequency. Strings outside the grammar must end
 * in a BasicError.
 */
#include "platform/music.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/errors.h"

namespace {

using platform::MusicSettings;
using platform::NoteFrequency;
using platform::ParseMusic;
using platform::SoundItem;
using platform::Tune;

// An item's share of the tempo is sound plus the silence after it. For a rest the first term is 0,
// so notes and rests add up alike.
double Length_s(const SoundItem& item) {
  return item.sound_s + item.silent_s;
}

double TotalLength_s(const Tune& tune) {
  double total_s = 0;
  for (const SoundItem& item : tune.items) total_s += Length_s(item);
  return total_s;
}

// Expected lengths follow 240 / tempo / length seconds. At tempo 120 a quarter is 240 / 120 / 4 =
// 0.5, and "T255L64C" gives 240 / 255 / 64, the same as 60 / 255 / 16. Three dots multiply by 1 +
// 1/2 + 1/4 + 1/8, so 0.5 becomes 0.9375.
TEST(MusicTest, LengthsTemposAndDots) {
  struct Case {
    const char* music;
    size_t items;
    double total_s;
  };
  const Case cases[] = {
      {"C", 1, 0.5},        // a quarter at 120
      {"C.", 1, 0.75},      // a dot adds half
      {"C..", 1, 0.875},    // the next dot half of that
      {"C...", 1, 0.9375},  //
      {"C8", 1, 0.25},      //
      {"C1", 1, 2.0},       //
      {"C64", 1, 0.03125},  //
      {"T60C", 1, 1.0},     //
      {"T255L64C", 1, 60.0 / 255 / 16},
      {"T32L1C", 1, 7.5},       // the longest note there is
      {"L8CC4C", 3, 1.0},       // a length after the letter beats the default
      {"L16C.", 1, 0.1875},     //
      {"P4", 1, 0.5},           //
      {"P2.", 1, 1.5},          // dots after a rest
      {"N0", 1, 0.5},           // N0 rests for the default length
      {"L8N37.", 1, 0.375},     // dots after a numbered note
      {"c d e", 3, 1.5},        // either case, blanks ignored
      {"T 6 0 L 8 C", 1, 0.5},  // blanks inside numbers too
      {"", 0, 0},               //
      {"MBMF", 0, 0},           //
  };
  // Fresh settings for each string keep an L or T in one case from changing the next.
  for (const Case& c : cases) {
    Tune tune = ParseMusic(c.music, MusicSettings{});
    EXPECT_EQ(tune.items.size(), c.items) << c.music;
    EXPECT_NEAR(TotalLength_s(tune), c.total_s, 1e-9) << c.music;
  }
}

TEST(MusicTest, ANoteSoundsForSevenEighthsAndARestIsSilentThroughout) {
  Tune tune = ParseMusic("CP4N0", MusicSettings{});
  // Asserted rather than expected, because the lines below index three items.
  ASSERT_EQ(tune.items.size(), 3u);
  EXPECT_EQ(tune.items[0].kind, SoundItem::Kind::kNote);
  EXPECT_NEAR(tune.items[0].sound_s, 0.4375, 1e-12);
  EXPECT_NEAR(tune.items[0].silent_s, 0.0625, 1e-12);
  // Item 1 comes from P4 and item 2 from N0; both last the default quarter, all of it silent.
  for (int i : {1, 2}) {
    EXPECT_EQ(tune.items[i].kind, SoundItem::Kind::kRest);
    EXPECT_EQ(tune.items[i].freq_hz, 0);
    EXPECT_EQ(tune.items[i].sound_s, 0);
    EXPECT_NEAR(tune.items[i].silent_s, 0.5, 1e-12);
  }
}

// A letter's number is 12 * octave + semitone + 1, so O3C is 37 and O3A is 46. Nine semitones
// below 440 Hz gives 440 * 2^(-9/12) = 261.6256. Accidentals may cross the octave: O4C- is 49 - 1
// = 48, the B of octave 3.
TEST(MusicTest, PitchInEqualTemperamentFromA440) {
  struct Case {
    const char* music;
    double freq_hz;
  };
  const Case cases[] = {
      {"O3A", 440.0},     {"N46", 440.0},     {"O2A", 220.0},     {"O4A", 880.0},
      {"N37", 261.6256},  {"O3C", 261.6256},  {"N1", 32.7032},    {"O0C", 32.7032},
      {"N84", 3951.0664}, {"O6B", 3951.0664}, {"O4C#", 554.3653}, {"O4C+", 554.3653},
      {"O4D-", 554.3653}, {"O4C-", 493.8833}, {"O3B#", 523.2511}, {"O3E#", 349.2282},
      {"O3F-", 329.6276},
  };
  for (const Case& c : cases) {
    Tune tune = ParseMusic(c.music, MusicSettings{});
    ASSERT_EQ(tune.items.size(), 1u) << c.music;
    // The table is rounded to four decimals, so a tighter tolerance would fail on the rounding.
    EXPECT_NEAR(tune.items[0].freq_hz, c.freq_hz, 1e-3) << c.music;
  }
  EXPECT_NEAR(NoteFrequency(37), 261.6256, 1e-4);
}

// The loop ends at 83 because n + 1 must stay within the highest number, 84.
TEST(MusicTest, EveryNoteNumberIsASemitoneAboveTheOneBefore) {
  for (int n = 1; n < 84; ++n)
    EXPECT_NEAR(NoteFrequency(n + 1) / NoteFrequency(n), std::pow(2.0, 1 / 12.0), 1e-12) << n;
  // The letters of each octave name the same notes as their numbers.
  const char* letters[] = {"C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B"};
  for (int octave = 0; octave <= 6; ++octave) {
    for (int k = 0; k < 12; ++k) {
      std::string music = "O" + std::to_string(octave) + letters[k];
      Tune tune = ParseMusic(music, MusicSettings{});
      // Octave 6 with k = 11 gives 12 * 6 + 11 + 1 = 84, so the loops cover 1 to 84 without a gap.
      EXPECT_DOUBLE_EQ(tune.items.at(0).freq_hz, NoteFrequency(12 * octave + k + 1)) << music;
    }
  }
}

TEST(MusicTest, SettingsStartFromTheGivenOnesAndTheModeIsJudgedAtTheEnd) {
  MusicSettings start;
  start.octave = 2;
  start.length = 8;
  start.tempo = 60;
  // The string sets nothing itself, so octave 2 gives 220 Hz and an eighth at tempo 60 lasts 240 /
  // 60 / 8 = 0.5 s.
  Tune carried = ParseMusic("A", start);
  EXPECT_NEAR(carried.items.at(0).freq_hz, 220.0, 1e-9);
  EXPECT_NEAR(Length_s(carried.items.at(0)), 0.5, 1e-12);

  // The last mode wins for the whole string: d follows mf, yet it is a background item because mb
  // comes at the end.
  Tune tune = ParseMusic("o5 t200 l16 mb c mf d mb", start);
  EXPECT_EQ(tune.settings.octave, 5);
  EXPECT_EQ(tune.settings.length, 16);
  EXPECT_EQ(tune.settings.tempo, 200);
  EXPECT_TRUE(tune.settings.background);
  for (const SoundItem& item : tune.items) EXPECT_TRUE(item.background);

  Tune foreground = ParseMusic("MBCDMF", MusicSettings{});
  EXPECT_FALSE(foreground.settings.background);
  for (const SoundItem& item : foreground.items) EXPECT_FALSE(item.background);
}

TEST(MusicTest, InvalidStringsAreAnIllegalFunctionCall) {
  // std::string holds the case with a zero byte inside, which a plain C string would cut to a
  // valid "C". O0C- and O6B# would be notes 0 and 85, just outside 1 to 84, and the long T number
  // exceeds 64 bits, so it must be refused and not wrap into range.
  const std::string cases[] = {
      "H",
      "X",
      "<",
      ">",
      "MN",
      "ML",
      "MS",
      "M",
      "MX",
      "O",
      "O7",
      "T",
      "T31",
      "T256",
      "L",
      "L0",
      "L65",
      "C0",
      "C65",
      "N",
      "N85",
      "P",
      "P0",
      "P65",
      ".",
      "C#+",
      "C#-",
      "O0C-",
      "O6B#",
      "T99999999999999999999",
      "C,D",
      "C;",
      "#",
      "-",
      "CT",
      "C\tD",
      std::string("C\0D", 3),
      "C\xC4",
      "O-1",
      "L+4",
  };
  for (const std::string& music : cases) {
    // Caught by hand instead of with EXPECT_THROW so that both the code and the message text can
    // be compared.
    try {
      ParseMusic(music, MusicSettings{});
      ADD_FAILURE() << "accepted: " << music;
    } catch (const platform::BasicError& e) {
      EXPECT_EQ(e.code(), platform::ErrorCode::kIllegalFunctionCall) << music;
      EXPECT_STREQ(e.what(), "Illegal function call");
    }
  }
}

}  // namespace
