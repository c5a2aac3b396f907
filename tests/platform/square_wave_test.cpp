/*
 * Renders queued SoundItems to 16-bit samples and judges the wave by its zero crossings, its
 * non-zero samples and its silences. A test queues items with absolute start times, then asks for
 * samples from a device time t0_s; Slice cuts out the stretch where a note or a gap should be.
 * SquareWave keeps its place between calls, so successive Render calls have to ask for adjoining
 * times in rising order, as a sound device would.
 */
#include "platform/sdl/square_wave.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

using platform::SoundItem;
using platform::SquareWave;

constexpr int kRate_hz = 44100;

// Leaves the other fields, such as the kind, at their defaults; a rest has to set its kind
// afterwards.
SoundItem Note(double start_s, double freq_hz, double sound_s, double silent_s) {
  SoundItem item;
  item.start_s = start_s;
  item.freq_hz = freq_hz;
  item.sound_s = sound_s;
  item.silent_s = silent_s;
  return item;
}

// Device time t0_s belongs to the first sample. The wave is changed by the call, so rendering goes
// on from there.
std::vector<int16_t> Render(SquareWave& wave, double t0_s, double length_s) {
  std::vector<int16_t> out(static_cast<size_t>(length_s * kRate_hz));
  wave.Render(out.data(), static_cast<int>(out.size()), kRate_hz, t0_s);
  return out;
}

// Samples of [from_s, to_s) measured from the start of `samples`.
std::vector<int16_t> Slice(const std::vector<int16_t>& samples, double from_s, double to_s) {
  return {samples.begin() + static_cast<long>(from_s * kRate_hz),
          samples.begin() + static_cast<long>(to_s * kRate_hz)};
}

// Rising zero crossings: the cycles sounded.
int Cycles(const std::vector<int16_t>& samples) {
  int rises = 0;
  // Only a step straight from negative to positive counts, so the start of a note out of silence
  // does not. At 441 Hz a cycle is 100 samples, and 0.1 s has rises at samples 100 to 4400, which
  // makes 44.
  for (size_t i = 1; i < samples.size(); ++i) rises += samples[i - 1] < 0 && samples[i] > 0;
  return rises;
}

// The count can be off by about one cycle, which is 1 Hz over a second but 2 Hz over half a
// second. The tolerances of the tests allow for this.
double MeasuredFrequency_hz(const std::vector<int16_t>& samples) {
  return Cycles(samples) * static_cast<double>(kRate_hz) / samples.size();
}

int LoudSamples(const std::vector<int16_t>& samples) {
  return static_cast<int>(
      std::count_if(samples.begin(), samples.end(), [](int16_t s) { return s != 0; }));
}

bool Silent(const std::vector<int16_t>& samples) {
  return LoudSamples(samples) == 0;
}

TEST(SquareWaveTest, EachItemSoundsItsFrequencyFromItsStartTime) {
  for (double freq_hz : {37.0, 261.63, 440.0, 800.0, 2500.0, 8000.0}) {
    SquareWave wave;
    wave.Queue(Note(100.25, freq_hz, 1.0, 0));
    std::vector<int16_t> out = Render(wave, 100.0, 1.5);
    EXPECT_TRUE(Silent(Slice(out, 0, 0.25))) << freq_hz;
    // One sample past the start, so that rounding of the start time cannot decide the result.
    EXPECT_EQ(out[static_cast<size_t>(0.25 * kRate_hz) + 1], SquareWave::kAmplitude) << freq_hz;
    EXPECT_NEAR(MeasuredFrequency_hz(Slice(out, 0.25, 1.25)), freq_hz, freq_hz * 0.005 + 1)
        << freq_hz;
    // Begins 10 ms after the note's end at 1.25 s to stay clear of the edge.
    EXPECT_TRUE(Silent(Slice(out, 1.26, 1.5))) << freq_hz;
  }
}

TEST(SquareWaveTest, RestsAndTheSilentEndOfNotesStayQuiet) {
  SquareWave wave;
  // Sound and silent end add up to 0.5 s, exactly where the rest begins.
  wave.Queue(Note(0, 440, 0.4375, 0.0625));
  SoundItem rest = Note(0.5, 0, 0, 0.5);
  rest.kind = SoundItem::Kind::kRest;
  wave.Queue(rest);
  wave.Queue(Note(1.0, 880, 0.5, 0));
  std::vector<int16_t> out = Render(wave, 0, 1.5);
  EXPECT_NEAR(MeasuredFrequency_hz(Slice(out, 0, 0.4375)), 440, 3);
  EXPECT_TRUE(Silent(Slice(out, 0.44, 1.0)));
  EXPECT_NEAR(MeasuredFrequency_hz(Slice(out, 1.0, 1.5)), 880, 3);
}

TEST(SquareWaveTest, RenderingInBlocksGivesTheSameWave) {
  SquareWave whole, pieces;
  for (SquareWave* wave : {&whole, &pieces}) {
    wave->Queue(Note(0.01, 523.25, 0.1, 0.02));
    wave->Queue(Note(0.13, 659.26, 0.1, 0));
  }
  std::vector<int16_t> expected = Render(whole, 0, 0.25);
  std::vector<int16_t> got;
  constexpr int kBlock = 512;
  for (size_t done = 0; done < expected.size(); done += kBlock) {
    std::vector<int16_t> block(kBlock);
    // Each block's time is computed from the samples done so far, not by adding up block lengths,
    // so rounding errors do not build up.
    pieces.Render(block.data(), kBlock, kRate_hz, static_cast<double>(done) / kRate_hz);
    got.insert(got.end(), block.begin(), block.end());
  }
  // The 11025 samples take 22 blocks of 512, or 11264 samples; the surplus goes.
  got.resize(expected.size());
  int differ = 0;
  for (size_t i = 0; i < got.size(); ++i) differ += got[i] != expected[i];
  // Only a sample that falls right on an edge of the wave may round the other way.
  EXPECT_LE(differ, 2);
}

TEST(SquareWaveTest, ANoteThatComesLateSoundsWholeAndThoseBehindItFollow) {
  // Queued while idle, the first note starts before the first sample the device asks for.
  SquareWave wave;
  wave.Queue(Note(10.0, 441, 0.1, 0.02));
  wave.Queue(Note(10.12, 882, 0.1, 0));
  // The device asks 11.6 ms after the note should have started. The note is moved to the first
  // sample instead of losing its beginning, and the notes behind it move by the same amount.
  std::vector<int16_t> first = Render(wave, 10.0116, 0.1);
  EXPECT_EQ(first[0], SquareWave::kAmplitude);
  // The program queues the next note where it thinks the last one ends.
  wave.Queue(Note(10.22, 1323, 0.1, 0));
  // Carries on exactly where the first 0.1 s ended.
  std::vector<int16_t> rest = Render(wave, 10.1116, 0.5);
  std::vector<int16_t> all = first;
  all.insert(all.end(), rest.begin(), rest.end());
  EXPECT_EQ(LoudSamples(all), 3 * kRate_hz / 10);  // three notes of 0.1 s, none cut
  EXPECT_EQ(Cycles(Slice(all, 0, 0.1)), 44);
  EXPECT_TRUE(Silent(Slice(all, 0.1005, 0.1195)));
  EXPECT_EQ(Cycles(Slice(all, 0.12, 0.22)), 88);
  // The third note was queued for 10.22 s but sounds from 10.2316 s, which is 0.22 s into the
  // joined samples, directly behind the delayed second note.
  EXPECT_EQ(Cycles(Slice(all, 0.22, 0.32)), 132);
  EXPECT_TRUE(Silent(Slice(all, 0.3205, 0.6)));
}

TEST(SquareWaveTest, StopForgetsEverythingQueued) {
  SquareWave wave;
  // Ten seconds long, so without Stop it would still sound in the second stretch.
  wave.Queue(Note(0, 440, 10, 0));
  EXPECT_FALSE(Silent(Render(wave, 0, 0.1)));
  wave.Stop();
  EXPECT_TRUE(Silent(Render(wave, 0.1, 0.1)));
}

TEST(SquareWaveTest, AToneAboveHalfTheSampleRateIsLeftSilent) {
  SquareWave wave;
  // At 44100 samples a second nothing above 22050 Hz can be represented; a higher tone would come
  // out as a different, lower one.
  wave.Queue(Note(0, 32767, 0.1, 0));
  EXPECT_TRUE(Silent(Render(wave, 0, 0.1)));
}

}  // namespace
