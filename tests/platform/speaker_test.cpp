/*
 * Plays tunes, tones and beeps on a Machine over a HeadlessBackend, then checks which sounds came
 * out and how long the program was held. Play turns a string into SoundItems, which the backend
 * logs in hb.sounds() with their start times as soon as they are queued, so a background tune can
 * be examined before it has sounded. hb.now() is the backend's clock: it moves while a call waits
 * and so measures blocking time. Mode, tempo, octave and note length stay in the speaker from one
 * Play to the next, so the order of calls within a test matters.
 */
#include "platform/speaker.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "platform/headless/headless_backend.h"
#include "platform/machine.h"

namespace {

using platform::HeadlessBackend;
using platform::Machine;
using platform::SoundItem;

// The silent part counts as well as the sounding part, since the next item starts only after both.
double End_s(const SoundItem& item) {
  return item.start_s + item.sound_s + item.silent_s;
}

// At 120 quarter notes a minute the tune before the strikes is 11 items and 8.5 s: seven quarters
// (3.5 s), a dotted quarter with an eighth rest (1 s) and two whole rests (4 s). A strike adds 2
// items and 2.5 s, so HourChime(1) gives 13 items and 11.0 s.
std::string HourChime(int strikes) {
  std::string chime = "MBL4O2AFGC.P8CGAFP1P1";
  for (int i = 0; i < strikes; ++i) chime += "O2GP1";
  return chime;
}

// Each item starts where the one before it ended.
void ExpectBackToBack(const std::vector<SoundItem>& sounds) {
  for (size_t i = 1; i < sounds.size(); ++i)
    EXPECT_NEAR(sounds[i].start_s, End_s(sounds[i - 1]), 1e-9) << "item " << i;
}

TEST(SpeakerTest, TheTunesOfThePack) {
  // Rests count in `items`, and `length_s` runs to the end of the last item, a closing rest
  // included.
  struct Case {
    const char* name;
    std::string music;
    size_t items;
    double length_s;
    bool background;
    double held_s;  // how long the program waits in the call
  };
  // Lengths follow from the tempo: at T190 a 32nd note lasts 60 / 190 / 8 = 0.0395 s, and 28 of
  // them make 1.105 s.
  const Case cases[] = {
      {"ZoomBox",
       "MBL32T190N5N6N7N8N9N10N11N12N13N14N15N17N18N19N20N21N22N23N24N25N26N27N28N29N30N31N32N33",
       28, 1.105, true, 0},
      {"TuneSunkByPlayer", "o3t170l4ao4df#ap8l8f#l2a", 7, 2.47, false, 2.47},
      {"TunePlayerWins", "o3t170l4al8bo4c#l4dl8c#o3babaf#l4ed", 12, 2.82, false, 2.82},
      {"TuneSunkByComputer", "o4t120l4c#c#c#o3l2a", 4, 2.5, false, 2.5},
      {"TuneComputerWins", "o4t120l4do3l8bo4el4do3b", 5, 2.0, false, 2.0},
      {"quarter chime", "MBL4O2G", 1, 0.5, true, 0},
      {"hour chime, one", HourChime(1), 13, 11.0, true, 0},
      {"hour chime, eleven", HourChime(11), 33, 36.0, true, 0},
      // Two items more than the queue holds: the program waits for the first two notes.
      {"hour chime, twelve", HourChime(12), 35, 38.5, true, 1.0},
      {"FLY 1", "O4C2.E-.E-8O3A-B-O4CO3A-B-B-8.B-16B-O4C8O3B-8A-8B-8O4C8O3A-8B-2P4", 19, 9.0, false,
       9.0},
      {"FLY 2", "O4C2.E-.E-8O3A-B-O4CO3A-B-B-8.B-16B-O4C8O3B-8A-8.B-16O4C8O3B-8A-2P3", 19, 9.1667,
       false, 9.1667},
      {"FLY 3", "O4CO3A8.A16O4CO3AF+8.A16O4D8.D16O3BG", 11, 4.0, false, 4.0},
      {"FLY 4", "O4CO3A8.A16O4CO3AF+8.A16O4D8.D16O3GP4", 11, 4.0, false, 4.0},
      // Ends with MB, so it plays in the background from its first note.
      {"SceneTune", "O2GO3C8C8CDE8E8E.E8D8E8FO2BO3D8C8CMB", 16, 6.0, true, 0},
  };
  for (const Case& c : cases) {
    // A new machine for each case keeps MB, a tempo or an octave set by one tune from leaking into
    // the next.
    HeadlessBackend hb;
    Machine m(hb);
    m.speaker().Play(c.music);
    const std::vector<SoundItem>& sounds = hb.sounds();
    // An assertion that stops the test, because front() and back() below need a log that is not
    // empty.
    ASSERT_EQ(sounds.size(), c.items) << c.name;
    EXPECT_NEAR(sounds.front().start_s, 0, 1e-9) << c.name;
    EXPECT_NEAR(End_s(sounds.back()), c.length_s, 0.005) << c.name;
    EXPECT_NEAR(hb.now(), c.held_s, 0.005) << c.name;
    EXPECT_EQ(m.speaker().background(), c.background) << c.name;
    for (const SoundItem& item : sounds) EXPECT_EQ(item.background, c.background) << c.name;
    ExpectBackToBack(sounds);
  }
}

TEST(SpeakerTest, ALongTuneHoldsTheProgramUntilItsRestFitsTheQueue) {
  HeadlessBackend hb;
  Machine m(hb);
  m.speaker().Play(HourChime(12));
  // The third note sounds; the other 32 items fill the queue.
  EXPECT_NEAR(hb.now(), 1.0, 1e-6);
  EXPECT_EQ(m.speaker().queued(), platform::Speaker::kQueueSize);
  // A tone waits for a place too.
  m.speaker().Sound(1000, 1);
  // The queue is still full at 1.0 s, so Sound waits until the third note ends at 1.5 s and frees
  // a place. The tone itself then starts behind the whole tune, at 38.5 s.
  EXPECT_NEAR(hb.now(), 1.5, 1e-6);
  EXPECT_NEAR(hb.sounds().back().start_s, 38.5, 1e-6);
}

TEST(SpeakerTest, SettingsCarryOverFromOneTuneToTheNext) {
  HeadlessBackend hb;
  Machine m(hb);
  m.speaker().Play("T60L8O2");
  // A string of settings alone queues no item, yet its settings govern the next call.
  EXPECT_TRUE(hb.sounds().empty());
  m.speaker().Play("A");
  m.speaker().Play("MB");
  m.speaker().Play("A4");
  ASSERT_EQ(hb.sounds().size(), 2u);
  EXPECT_NEAR(hb.sounds()[0].freq_hz, 220.0, 1e-9);
  // An eighth note at T60 lasts 0.5 s. The A4 carries its own length in place of L8, lasts 1 s and
  // ends at 1.5 s, while the clock stays at 0.5 s because MB came first.
  EXPECT_NEAR(End_s(hb.sounds()[0]), 0.5, 1e-9);
  EXPECT_FALSE(hb.sounds()[0].background);
  EXPECT_NEAR(End_s(hb.sounds()[1]), 1.5, 1e-9);
  EXPECT_TRUE(hb.sounds()[1].background);
  EXPECT_NEAR(hb.now(), 0.5, 1e-6);
}

// The unknown X stands last, so MB, O5, T60 and three notes would already have taken effect if the
// string were carried out while it is being read. The old octave and tempo must survive the
// exception.
TEST(SpeakerTest, AnInvalidStringSoundsNothingAndChangesNoSetting) {
  HeadlessBackend hb;
  Machine m(hb);
  m.speaker().Play("O2T200");
  EXPECT_THROW(m.speaker().Play("MB O5 T60 C D E X"), platform::BasicError);
  EXPECT_TRUE(hb.sounds().empty());
  EXPECT_EQ(m.speaker().settings().octave, 2);
  EXPECT_EQ(m.speaker().settings().tempo, 200);
  EXPECT_FALSE(m.speaker().background());
}

void PlaysAnUnknownCommand(Machine& m) {
  m.speaker().Play("CDX");
}

TEST(SpeakerTest, AnInvalidStringEndsTheProgramWithAnErrorReport) {
  HeadlessBackend hb;
  Machine m(hb);
  // Run catches the BasicError that Play throws and turns it into an outcome and a message, which
  // also appears on the text screen.
  platform::RunResult r = m.Run(PlaysAnUnknownCommand);
  EXPECT_EQ(r.outcome, platform::RunResult::Outcome::kError);
  EXPECT_EQ(r.message, "Illegal function call");
  EXPECT_TRUE(m.text().ScreenContains("Illegal function call"));
}

TEST(SpeakerTest, BackgroundGoesOnAtOnceAndForegroundWaitsBehindIt) {
  HeadlessBackend hb;
  Machine m(hb);
  m.speaker().Play("MBCDEF");
  EXPECT_NEAR(hb.now(), 0, 1e-9);
  EXPECT_EQ(m.speaker().queued(), 3);  // the first note sounds
  // Switching to MF does not cut what is queued: G starts when the four half-second notes end at
  // 2.0 s, and the call returns when G itself ends at 2.5 s.
  m.speaker().Play("MFG");
  EXPECT_NEAR(hb.now(), 2.5, 1e-6);
  EXPECT_EQ(m.speaker().queued(), 0);
  ASSERT_EQ(hb.sounds().size(), 5u);
  EXPECT_NEAR(hb.sounds()[4].start_s, 2.0, 1e-9);
  ExpectBackToBack(hb.sounds());
}

TEST(SpeakerTest, TonesFollowTheModeAndShareTheQueue) {
  HeadlessBackend hb;
  Machine m(hb);
  // Two error tones in a row: the program does not wait, the second follows the first.
  for (int i = 0; i < 2; ++i) {
    // MB alone makes no sound, but the mode it sets applies to Sound as well as to Play.
    m.speaker().Play("MB");
    m.speaker().Sound(2500, 1);
  }
  EXPECT_NEAR(hb.now(), 0, 1e-9);
  ASSERT_EQ(hb.sounds().size(), 2u);
  for (const SoundItem& tone : hb.sounds()) {
    EXPECT_EQ(tone.kind, SoundItem::Kind::kTone);
    EXPECT_EQ(tone.freq_hz, 2500);
    EXPECT_NEAR(tone.sound_s, 1 / 18.2, 1e-12);  // the whole length sounds
    EXPECT_EQ(tone.silent_s, 0);
    EXPECT_TRUE(tone.background);
  }
  ExpectBackToBack(hb.sounds());
  EXPECT_TRUE(m.speaker().background());

  m.speaker().Play("MF");
  m.speaker().Sound(440, 18.2);
  // The two background tones end at 2 / 18.2 = 0.11 s. The foreground tone of 18.2 ticks lasts 1 s
  // behind them, so the call returns at about 1.11 s.
  EXPECT_NEAR(hb.now(), 2 / 18.2 + 1.0, 1e-6);
}

TEST(SpeakerTest, ToneArgumentsOutOfRangeAreAnIllegalFunctionCall) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  struct Case {
    double freq_hz, ticks;
  };
  // 36.9 and 32767.5 lie just outside the accepted 37 to 32767 Hz, so rounding before the check
  // would let them in. NaN compares false with both bounds, so a check that only looks for values
  // too low or too high would miss it.
  const Case refused[] = {{36.9, 1}, {32767.5, 1}, {0, 1},       {-440, 1},
                          {nan, 1},  {440, -1},    {440, 65536}, {440, nan}};
  const Case accepted[] = {{37, 1}, {32767, 1}, {440, 0}, {440, 0.5}};
  HeadlessBackend hb;
  Machine m(hb);
  // In the background mode the accepted tones do not hold the program.
  m.speaker().Play("MB");
  for (const Case& c : refused)
    EXPECT_THROW(m.speaker().Sound(c.freq_hz, c.ticks), platform::BasicError)
        << c.freq_hz << " " << c.ticks;
  EXPECT_TRUE(hb.sounds().empty());
  for (const Case& c : accepted) EXPECT_NO_THROW(m.speaker().Sound(c.freq_hz, c.ticks));
  // A tone of 0 ticks is logged as an item too.
  EXPECT_EQ(hb.sounds().size(), 4u);
}

TEST(SpeakerTest, ABeepWaitsForBackgroundMusicAndAlwaysBlocks) {
  HeadlessBackend hb;
  Machine m(hb);
  m.speaker().Play("MBCC");
  m.speaker().Beep();
  ASSERT_EQ(hb.sounds().size(), 3u);
  const SoundItem& beep = hb.sounds()[2];
  EXPECT_EQ(beep.kind, SoundItem::Kind::kBeep);
  EXPECT_EQ(beep.freq_hz, 800);
  // The two background notes end at 1.0 s. The beep then holds the program for its 0.25 s although
  // the mode is still MB.
  EXPECT_NEAR(beep.start_s, 1.0, 1e-6);
  EXPECT_NEAR(beep.sound_s + beep.silent_s, 0.25, 1e-12);
  EXPECT_GT(beep.silent_s, 0);
  EXPECT_FALSE(beep.background);
  EXPECT_NEAR(hb.now(), 1.25, 1e-6);
  EXPECT_TRUE(m.speaker().background()) << "a beep leaves the mode alone";
}

TEST(SpeakerTest, TwentyBeepsInARowStayApart) {
  HeadlessBackend hb;
  Machine m(hb);
  for (int i = 0; i < 20; ++i) m.speaker().Beep();
  ASSERT_EQ(hb.sounds().size(), 20u);
  // The quarter second includes the beep's silent end, which keeps one beep from running into the
  // next.
  for (size_t i = 0; i < 20; ++i) EXPECT_NEAR(hb.sounds()[i].start_s, 0.25 * i, 1e-3) << i;
  EXPECT_NEAR(hb.now(), 5.0, 1e-3);
}

TEST(SpeakerTest, AForegroundTuneIsOneStepThatATrapDoesNotInterrupt) {
  HeadlessBackend hb;
  Machine m(hb);
  // The starting value of -1 makes a trap that never runs fail the check.
  double trap_ran_s = -1;
  m.keyboard().ArmTrap(platform::TrapKey::kF10, [&] { trap_ran_s = hb.now(); });
  // The key arrives during the first note, but the trap has to wait until Play returns after four
  // half-second notes, at 2.0 s.
  hb.script().At(0.3).Extended(68);
  m.speaker().Play("CDEF");
  EXPECT_NEAR(trap_ran_s, 2.0, 1e-6);
}

// Ends the program with seven half-second notes still unfinished in the background.
void LeavesMusicQueued(Machine& m) {
  m.speaker().Play("MBCDEFGAB");
  throw platform::ProgramEnd{0};
}

TEST(SpeakerTest, MusicStillQueuedWhenTheProgramEndsIsStopped) {
  HeadlessBackend hb;
  Machine m(hb);
  m.Run(LeavesMusicQueued);
  EXPECT_EQ(hb.sound_stops(), 1);
  EXPECT_EQ(m.speaker().queued(), 0);
  // What plays next starts at once, not behind the forgotten tune.
  m.speaker().Play("MFC");
  // The clock still stands at 0, as the background tune never held the program. A start at 0
  // therefore shows that the end time of the stopped tune was dropped along with its items.
  EXPECT_NEAR(hb.sounds().back().start_s, 0, 1e-9);
}

}  // namespace
