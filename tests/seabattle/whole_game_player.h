// Driving the sea battle headless: where a user clicks, a fleet to place, the computer's
// fleet that a seed deploys, and a scripted player that fires volleys until the game ends.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/headless/headless_backend.h"
#include "platform/machine.h"
#include "platform/music.h"
#include "platform/random.h"
#include "seabattle/deploy_rules.h"
#include "seabattle/sea_battle.h"
#include "seabattle/ships.h"
#include "tests/support/program_test.h"
#include "tests/support/run.h"

namespace sea_test {

using seabattle::Layer;
using seabattle::Square;

struct Point {
  int x, y;
};
// The middle of a square's click zone on the own and the target grid.
constexpr Point OwnSquare(Square s) {
  return {24 * s.x - 12, 32 * s.y + 40};
}
constexpr Point TargetSquare(Square s) {
  return {24 * s.x + 384, 32 * s.y + 40};
}
// ShipBar cell k = 0..6: B1, B2, C1, C2, S1, S2, DELETE.
constexpr Point ShipBarCell(int k) {
  return {72 * k + 40, 432};
}
// RoundBar cell n = 1..24, and ERASE.
constexpr Point RoundBarCell(int n) {
  return {24 * n - 8, 432};
}
constexpr Point kEraseCell{610, 432};
// Posting cell `col` 1..4 of click row `row`.
constexpr Point PostingSquare(int row, int col) {
  return {24 * col + 272, 32 * row + 40};
}
constexpr Point kYes{40, 432}, kNo{112, 432};

// Squares per ship type 1..6 (index 0 unused).
using Fleet = std::array<std::vector<Square>, 7>;

// A fleet in the top left corner: S2, S1, C2, C1, B2, B1 on rows 1..6 from column 1.
inline Fleet CornerFleet() {
  Fleet f;
  for (int t = 1; t <= 6; ++t)
    for (int i = 0; i < seabattle::kShipSize[t]; ++i) f[t].push_back({1 + i, t});
  return f;
}

// A fleet in the bottom right corner, rows 5..10 from column 7: away from the opening volley
// of the seed 7 x 12.
inline Fleet BottomRightFleet() {
  Fleet f;
  for (int t = 1; t <= 6; ++t)
    for (int i = 0; i < seabattle::kShipSize[t]; ++i) f[t].push_back({7 + i, 11 - t});
  return f;
}

inline std::vector<Square> AllSquares(const Fleet& f) {
  std::vector<Square> all;
  for (int t = 1; t <= 6; ++t) all.insert(all.end(), f[t].begin(), f[t].end());
  return all;
}

// The fleet as a layer of types.
inline Layer FleetLayer(const Fleet& f) {
  Layer l{};
  for (int t = 1; t <= 6; ++t)
    for (Square s : f[t]) l[s.x][s.y] = static_cast<int16_t>(t);
  return l;
}

// The game's random draws replayed from its seed: the computer's deployment comes first.
class SeedReplay {
 public:
  explicit SeedReplay(double seed) {
    random_.Seed(seed);
    Layer layer{};
    for (int t = 1; t <= 6; ++t) {
      seabattle::ShipPlacement p =
          seabattle::DrawShipPlacement(draw(), layer, seabattle::kShipSize[t]);
      seabattle::GridStep d = seabattle::kDeployDirections[p.direction - 1];
      for (int i = 0; i < seabattle::kShipSize[t]; ++i) {
        Square s{p.x + i * d.dx, p.y + i * d.dy};
        layer[s.x][s.y] = static_cast<int16_t>(t);
        fleet[t].push_back(s);
      }
    }
  }
  // The draws that follow (the opening volley's).
  seabattle::RandomDraw draw() {
    return [this] { return random_.Next(); };
  }
  // The computer's next random shot: a square drawn again while it is among `fired`.
  Square RandomShot(const std::vector<Square>& fired) {
    Square s;
    do {
      s.x = static_cast<int>(random_.Next() * 10) + 1;
      s.y = static_cast<int>(random_.Next() * 10) + 1;
    } while (std::find(fired.begin(), fired.end(), s) != fired.end());
    return s;
  }
  Fleet fleet;

 private:
  platform::Random random_;
};

inline Fleet ComputerFleet(double seed) {
  return SeedReplay(seed).fleet;
}

// The squares the opening volley asks for, in order, drawn from the deployment's replay.
inline std::vector<Square> ReplayOpening(SeedReplay& replay) {
  const int pattern = seabattle::DrawOpeningPattern(replay.draw());
  if (pattern != 1) return seabattle::OpeningPattern(pattern, replay.draw(), 6);
  std::vector<Square> shots;
  while (shots.size() < 6) shots.push_back(replay.RandomShot(shots));
  return shots;
}

// The squares the opening volley of a game seeded with `seed` asks for, in order.
inline std::vector<Square> OpeningSquares(double seed) {
  SeedReplay replay(seed);
  return ReplayOpening(replay);
}

// How often the notes of `music` (played from fresh settings) stand in a row in `log`.
inline int TuneCount(const std::vector<platform::SoundItem>& log, std::string_view music) {
  const std::vector<platform::SoundItem> tune = platform::ParseMusic(music, {}).items;
  int count = 0;
  for (size_t at = 0; at + tune.size() <= log.size(); ++at) {
    bool same = true;
    for (size_t i = 0; i < tune.size() && same; ++i) {
      same = log[at + i].kind == tune[i].kind &&
             std::abs(log[at + i].freq_hz - tune[i].freq_hz) < 1e-6 &&
             std::abs(log[at + i].sound_s - tune[i].sound_s) < 1e-6;
    }
    if (same) {
      ++count;
      at += tune.size() - 1;
    }
  }
  return count;
}

struct Note {
  int number;  // 1 = C of octave 0, 46 = A of octave 3
  int length;  // 4 = a quarter
};

// The last sounds of `log` are `notes` at `tempo`, each sounding 7/8 of its length.
inline void ExpectTuneAtEnd(const std::vector<platform::SoundItem>& log, int tempo,
                            const std::vector<Note>& notes) {
  ASSERT_GE(log.size(), notes.size());
  const size_t first = log.size() - notes.size();
  for (size_t i = 0; i < notes.size(); ++i) {
    const platform::SoundItem& s = log[first + i];
    const double whole_s = 240.0 / tempo / notes[i].length;
    EXPECT_EQ(s.kind, platform::SoundItem::Kind::kNote) << i;
    EXPECT_NEAR(s.freq_hz, platform::NoteFrequency(notes[i].number), 1e-9) << i;
    EXPECT_NEAR(s.sound_s, whole_s * 7 / 8, 1e-9) << i;
    EXPECT_NEAR(s.silent_s, whole_s / 8, 1e-9) << i;
    EXPECT_FALSE(s.background) << i;
  }
}

inline bool PointerShown(const platform::Machine& m) {
  return m.screen().frame().pointer().visible;
}
// The cross's bars meet in pixel row 7: its cursor mask there is FFFE.
inline bool CrossShown(const platform::Machine& m) {
  return PointerShown(m) && m.screen().frame().pointer().cursor_mask[7] == 0xFFFE;
}
inline bool ArrowShown(const platform::Machine& m) {
  return PointerShown(m) && m.screen().frame().pointer().screen_mask[0] == 0x3FFF;
}

// Follows a row-29 message and the dots printed behind it, each time the program waits, and
// reading as few cells as it can: as a Script::When condition it holds once the message has
// gone again.
class DotWatch {
 public:
  DotWatch(const platform::HeadlessBackend& hb, const platform::Machine& m, std::string message)
      : hb_(hb), m_(m), message_(std::move(message)) {}

  bool operator()() {
    const platform::Text& text = m_.text();
    const int first_dot = static_cast<int>(message_.size()) + 1;
    if (seen_s.empty()) {
      if (text.ReadBack(29, 1, first_dot - 1) != message_) return false;
      while (text.ReadBack(29, first_dot + dots, 1) == ".") ++dots;
      seen_s.push_back(hb_.now());
      return false;
    }
    if (text.ReadBack(29, 1, 1)[0] != message_[0]) {
      gone_s = hb_.now();
      return true;
    }
    const int before = dots;
    while (text.ReadBack(29, first_dot + dots, 1) == ".") ++dots;
    if (dots > before) {
      seen_s.push_back(hb_.now());
      EXPECT_EQ(dots, before + 1) << "one dot at a time";
    }
    return false;
  }

  int dots = 0;                // the dots seen so far
  std::vector<double> seen_s;  // when the message, then each later dot, was first seen
  double gone_s = 0;           // when the message was replaced

 private:
  const platform::HeadlessBackend& hb_;
  const platform::Machine& m_;
  std::string message_;
};

// A game in a scratch directory that holds a KZOMENU.EXE to go back to.
class SeaGame : public kzo_test::ProgramTest {
 protected:
  // 12:00:07 seeds the game with 7 x 12.
  static constexpr double kNoon7_s = 12 * 3600 + 7.3;

  SeaGame() : ProgramTest(kNoon7_s) {}

  platform::Text& text() { return machine->text(); }

  // A left click `gap_s` after the previous action.
  void Click(Point p, double gap_s = 0.05) { script().After(gap_s).Click(p.x, p.y); }
  void RightClick(double gap_s = 0.05) {
    script().After(gap_s).Click(300, 200, platform::MouseButton::kRight);
  }

  // Places `fleet` once placement shows its pointer and asks for the check.
  void PlaceFleet(const Fleet& fleet) {
    script().When([this] { return ArrowShown(*machine); });
    for (int t = 6; t >= 1; --t) {
      Click(ShipBarCell(6 - t));
      for (Square s : fleet[t]) Click(OwnSquare(s));
    }
    RightClick();
  }

  // Waits for the next volley and fires at `squares`, one click each.
  void FireVolley(const std::vector<Square>& squares) {
    script().When([this] { return CrossShown(*machine); });
    for (Square s : squares) Click(TargetSquare(s), 0.1);
  }

  // Once the posting board waits: `check`, then the right button.
  void EndPosting(std::function<void()> check = {}) {
    script().When([this] { return ArrowShown(*machine); });
    if (check) script().Call(std::move(check));
    RightClick();
  }

  static std::string Padded(const std::string& s) { return s + std::string(80 - s.size(), ' '); }

  platform::RunResult RunGame() { return kzo_test::Run(*machine, KzoSeaMain); }
};

// Plays until the game ends: each volley takes the next squares of `targets` (as many as
// the volley has shots), each posting ends at once; then `answer` is clicked on the Yes/No
// box. Works from Script::Call, so it reads the screen only when the program waits.
class ScriptedPlayer {
 public:
  ScriptedPlayer(platform::HeadlessBackend& hb, platform::Machine& m, std::vector<Square> targets,
                 Point answer)
      : hb_(hb), m_(m), targets_(std::move(targets)), answer_(answer) {}

  // Queue the first step; the rest follow from the program's answers.
  void Start() {
    hb_.script().When([this] { return VolleyOrEnd(); }).Call([this] { Act(); });
  }
  // Run when the Yes/No box waits: before the answer is queued, and after it (to queue what
  // follows the answer).
  std::function<void()> at_end, after_answer;
  // Run each time the program waits between volleys (keep it cheap).
  std::function<void()> on_wait;
  int volleys() const { return volleys_; }
  // Row 25 from column 50 at each volley.
  const std::vector<std::string>& shot_lines() const { return shot_lines_; }
  double end_s() const { return end_s_; }

 private:
  bool VolleyOrEnd() const {
    if (on_wait) on_wait();
    if (CrossShown(m_)) return true;
    return ArrowShown(m_) && m_.text().ReadBack(29, 1, 80).find("wins!") != std::string::npos;
  }

  void Act() {
    platform::Script& s = hb_.script();
    if (!CrossShown(m_)) {
      end_s_ = hb_.now();
      if (at_end) at_end();
      s.After(0.1).Click(answer_.x, answer_.y);
      if (after_answer) after_answer();
      return;
    }
    ++volleys_;
    shot_lines_.push_back(m_.text().ReadBack(25, 50, 29));
    const int shots = m_.text().ReadBack(25, 61, 1)[0] - '0';
    for (int i = 0; i < shots && next_ < targets_.size(); ++i) {
      Point p = TargetSquare(targets_[next_++]);
      s.After(0.1).Click(p.x, p.y);
    }
    // The posting board (the arrow), unless the last volley ended the game.
    s.When([this] { return ArrowShown(m_); }).Call([this] {
      if (m_.text().ReadBack(29, 1, 80).find("wins!") != std::string::npos) return Act();
      hb_.script().After(0.05).Click(300, 200, platform::MouseButton::kRight);
      Start();
    });
  }

  platform::HeadlessBackend& hb_;
  platform::Machine& m_;
  std::vector<Square> targets_;
  size_t next_ = 0;
  Point answer_;
  int volleys_ = 0;
  std::vector<std::string> shot_lines_;
  double end_s_ = 0;
};

}  // namespace sea_test
