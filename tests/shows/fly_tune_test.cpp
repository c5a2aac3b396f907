// The rings picture's tune: four phrases in the foreground, note by note.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "tests/shows/fly_show_support.h"

namespace {

// Semitones from C; a note's number is 12 x octave + semitone + 1, 0 a rest.
enum Semitone { C = 0, D = 2, E = 4, F = 5, G = 7, A = 9, B = 11 };
struct Note {
  int number;
  double quarters;
};
// N(3, A) is 12 x 3 + 9 + 1 = 46, the note of 440 Hz that the frequency check counts from. E - 1
// and F + 1 give the black keys beside a named semitone.
constexpr int N(int octave, int semitone) {
  return 12 * octave + semitone + 1;
}
constexpr int kRest = 0;

// 13 quarters, or 6.5 s; the first two phrases share it and differ only in their tails.
const std::vector<Note> kOpening = {{N(4, C), 3},        {N(4, E - 1), 1.5}, {N(4, E - 1), 0.5},
                                    {N(3, A - 1), 1},    {N(3, B - 1), 1},   {N(4, C), 1},
                                    {N(3, A - 1), 1},    {N(3, B - 1), 1},   {N(3, B - 1), 0.75},
                                    {N(3, B - 1), 0.25}, {N(3, B - 1), 1},   {N(4, C), 0.5},
                                    {N(3, B - 1), 0.5}};
// Both lists are taken by value, so appending to `head` leaves the shared opening as it was for
// the next phrase.
std::vector<Note> Phrase(std::vector<Note> head, std::vector<Note> tail) {
  head.insert(head.end(), tail.begin(), tail.end());
  return head;
}
const std::vector<Note> kThirdHead = {{N(4, C), 1},    {N(3, A), 0.75}, {N(3, A), 0.25},
                                      {N(4, C), 1},    {N(3, A), 1},    {N(3, F + 1), 0.75},
                                      {N(3, A), 0.25}, {N(4, D), 0.75}, {N(4, D), 0.25}};
// These are built from kOpening and kThirdHead during start-up, in order of definition, so both
// must stay above. The lengths are 18, 18 1/3, 8 and 8 quarters: 9, 9 1/6, 4 and 4 s.
const std::vector<std::vector<Note>> kPhrases = {
    Phrase(kOpening, {{N(3, A - 1), 0.5},
                      {N(3, B - 1), 0.5},
                      {N(4, C), 0.5},
                      {N(3, A - 1), 0.5},
                      {N(3, B - 1), 2},
                      {kRest, 1}}),
    Phrase(kOpening, {{N(3, A - 1), 0.75},
                      {N(3, B - 1), 0.25},
                      {N(4, C), 0.5},
                      {N(3, B - 1), 0.5},
                      {N(3, A - 1), 2},
                      {kRest, 4.0 / 3}}),
    Phrase(kThirdHead, {{N(3, B), 1}, {N(3, G), 1}}),
    Phrase(kThirdHead, {{N(3, G), 1}, {kRest, 1}}),
};

class FlyTune : public fly_test::FlyShow {};

TEST_F(FlyTune, FourPhrasesAtTheStandardTempoEachPlayedToItsEndBeforeTheNext) {
  double snowman_s = -1;
  script().When([this] { return Shown() == 5; }).Call([&] { snowman_s = hb->now(); });
  // F10 follows as soon as picture 5 shows, so the run ends there and the sounds recorded are the
  // tune's alone.
  script().Extended(platform::scan::kF10);
  RunShow();
  const std::vector<platform::SoundItem>& sounds = hb->sounds();
  size_t i = 0;
  double at_s = 22;  // the rings picture begins after 8 + 7 + 7 seconds
  for (size_t p = 0; p < kPhrases.size(); ++p) {
    // Foreground: each phrase is queued only once the one before has sounded.
    ASSERT_LT(i, sounds.size());
    EXPECT_NEAR(sounds[i].start_s, at_s, 1e-6) << "phrase " << p + 1 << " begins";
    for (const Note& n : kPhrases[p]) {
      ASSERT_LT(i, sounds.size());
      const platform::SoundItem& s = sounds[i++];
      const double length_s = n.quarters * 0.5;  // 120 quarters a minute
      EXPECT_FALSE(s.background);
      if (n.number == kRest) {
        EXPECT_EQ(s.kind, platform::SoundItem::Kind::kRest) << "item " << i;
        // For a rest only the sum is checked, not how the item divides it.
        EXPECT_NEAR(s.sound_s + s.silent_s, length_s, 1e-9) << "item " << i;
      } else {
        EXPECT_EQ(s.kind, platform::SoundItem::Kind::kNote) << "item " << i;
        // The opening C has number 49, so 440 x 2^(3/12), about 523.25 Hz. Its 3 quarters last 1.5
        // s, of which seven eighths, 1.3125 s, sound and 0.1875 s are silent.
        EXPECT_NEAR(s.freq_hz, 440 * std::pow(2, (n.number - 46) / 12.0), 0.01) << "item " << i;
        EXPECT_NEAR(s.sound_s, length_s * 7 / 8, 1e-9) << "item " << i;
        EXPECT_NEAR(s.silent_s, length_s / 8, 1e-9) << "item " << i;
      }
      at_s += length_s;
    }
  }
  EXPECT_EQ(i, sounds.size());
  EXPECT_NEAR(at_s, 22 + 9 + 9 + 1.0 / 6 + 4 + 4, 1e-9);
  // The hold of one second follows the tune's end.
  EXPECT_NEAR(snowman_s, at_s + 1, 0.01);
}

}  // namespace
