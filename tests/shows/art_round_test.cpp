// A whole round of the pattern show against the generator's numbers taken in turn, as the show
// must take them from its seed: each tile's centre and colours, each dot, each palette change.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/clock.h"
#include "platform/random.h"
#include "tests/shows/art_machine.h"

namespace {

using art_test::kCycleSpans;
using art_test::kHeight;
using art_test::kPhaseTime_s;
using art_test::kRound_s;
using art_test::kShowColours;
using art_test::kWidth;
using platform::Frame;
using platform::Random;

int IntegerPartOf(double v) {
  return static_cast<int>(std::floor(v));
}
int Nearest(double v) {
  return static_cast<int>(std::nearbyint(v));  // halves to even
}

// One draw of the quilts: the centre of the upper left tile, x first, then its two colours.
struct Tile {
  int x1, y1, c1, c2;
};
Tile DrawTile(Random& r, bool fine) {
  Tile t;
  t.x1 = fine ? IntegerPartOf(r.Next() * 40 + 1) * 8 : IntegerPartOf(r.Next() * 20) * 16 + 8;
  t.y1 = fine ? IntegerPartOf(r.Next() * 30 + 1) * 8 : IntegerPartOf(r.Next() * 15 + 1) * 16 - 8;
  do t.c1 = IntegerPartOf(r.Next() * 15) + 1;
  while (t.c1 == 7 || t.c1 == 15);
  do t.c2 = Nearest(r.Next() * 15 + 1);
  while (t.c2 == 7 || t.c2 > 15 || t.c2 == t.c1);
  return t;
}

// The pixels of the lines of all the draws of a quilt: for each draw the four tiles at (x1, y1),
// (x2, y1), (x2, y2), (x1, y2), each a 17 x 17 outline and a diagonal, the first and third cut
// from top right to bottom left, the other two from top left to bottom right. Lines are never
// painted over, so a finished quilt shows every one of them and nothing else in attribute 7.
std::vector<bool> QuiltLines(const std::vector<Tile>& tiles) {
  std::vector<bool> lines(static_cast<size_t>(kWidth) * kHeight, false);
  auto mark = [&lines](int x, int y) {
    if (x >= 0 && x < kWidth && y >= 0 && y < kHeight) lines[y * kWidth + x] = true;
  };
  for (const Tile& t : tiles) {
    const int x2 = 639 - t.x1, y2 = 479 - t.y1;
    for (auto [x, y, rising] :
         {std::tuple{t.x1, t.y1, true}, {x2, t.y1, false}, {x2, y2, true}, {t.x1, y2, false}})
      for (int d = -8; d <= 8; ++d) {
        mark(x + d, y - 8);
        mark(x + d, y + 8);
        mark(x - 8, y + d);
        mark(x + 8, y + d);
        mark(x + d, rising ? y - d : y + d);
      }
  }
  return lines;
}

// The first pixel where the frame's attribute-7 pixels and the lines part, or "none".
std::string LinesFault(const Frame& f, const std::vector<bool>& lines) {
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x)
      if ((f.At(x, y) == 7) != lines[y * kWidth + x])
        return "(" + std::to_string(x) + ", " + std::to_string(y) + ")";
  return "none";
}

// The 250 palettes of a colour cycle, each after its change, from the phase's reset.
std::vector<std::array<int32_t, 16>> CyclePalettes(Random& r) {
  std::vector<std::array<int32_t, 16>> palettes;
  std::array<int32_t, 16> p = art_test::ResetColours();
  for (int i = 0; i < 250; ++i) {
    int a, b;
    do {
      a = Nearest(r.Next() * 14 + 1);
      b = Nearest(r.Next() * 15 + 1);
    } while (a > 14 || b > 15);
    p[b] = kShowColours[a];
    palettes.push_back(p);
  }
  return palettes;
}

// The field of dots: 6000 draws of x, y and colour, four plus signs each.
std::vector<int> DrawDots(Random& r) {
  std::vector<int> field(static_cast<size_t>(kWidth) * kHeight, 0);
  auto pixel = [&field](int x, int y, int c) {
    if (x >= 0 && x < kWidth && y >= 0 && y < kHeight) field[y * kWidth + x] = std::min(c, 15);
  };
  for (int i = 0; i < 6000; ++i) {
    const int x1 = Nearest(r.Next() * 320 + 2), x2 = 640 - x1;
    const int y1 = Nearest(r.Next() * 240 + 2), y2 = 448 - y1;
    const int c = Nearest(r.Next() * 15 + 1);
    for (auto [x, y] : {std::pair{x1, y1}, {x2, y1}, {x1, y2}, {x2, y2}}) {
      pixel(x, y, c);
      pixel(x, y - 1, c);
      pixel(x - 1, y, c);
      pixel(x, y + 1, c);
      pixel(x + 1, y, c);
    }
  }
  return field;
}

class ArtRoundTest : public art_test::ArtMachine {
 protected:
  // The generator as the show seeds it: with the clock's reading at its start, whole ticks.
  static Random SeededAt(double start_s) {
    constexpr double kTicks = platform::Clock::kTicksPerSecond;
    Random r;
    r.Seed(static_cast<float>(std::floor(start_s * kTicks) / kTicks));
    return r;
  }
  // The quilt of the next 1000 draws: every line where its draw puts it, and each place of the
  // upper left quarter in the colours of the last tile drawn there, the first in the half that
  // faces the corner; a place never drawn stays background.
  static void ExpectQuilt(const Frame& quilt, Random& r) {
    std::vector<Tile> tiles;
    std::map<std::pair<int, int>, Tile> last;
    for (int i = 0; i < 1000; ++i) {
      tiles.push_back(DrawTile(r, false));
      last[{tiles.back().x1, tiles.back().y1}] = tiles.back();
    }
    EXPECT_EQ(LinesFault(quilt, QuiltLines(tiles)), "none") << kzo_test::SaveFrame(quilt, "quilt");
    for (int cy = 8; cy <= 232; cy += 16)
      for (int cx = 8; cx <= 312; cx += 16) {
        const auto it = last.find({cx, cy});
        const std::set<int> upper = {it == last.end() ? 0 : it->second.c1};
        const std::set<int> lower = {it == last.end() ? 0 : it->second.c2};
        const art_test::Halves h = art_test::TileHalves(quilt, cx, cy);
        ASSERT_EQ(h.upper, upper) << "tile at (" << cx << ", " << cy << ") "
                                  << kzo_test::SaveFrame(quilt, "quilt");
        ASSERT_EQ(h.lower, lower) << "tile at (" << cx << ", " << cy << ")";
      }
  }
  // The palettes that the looks at the host saw during a colour cycle, one per change.
  std::vector<std::array<int32_t, 16>> SeenPalettes(art_test::Span span) const {
    std::vector<std::array<int32_t, 16>> palettes;
    for (const art_test::Seen& s : SeenIn(span)) palettes.push_back(s.palette);
    return palettes;
  }
};

TEST_F(ArtRoundTest, EveryTileDotAndPaletteChangeComesFromTheGeneratorsNumbersInTurn) {
  RecordChanges();
  const std::vector<Frame> f =
      FramesAt({kPhaseTime_s[1], kPhaseTime_s[3], kPhaseTime_s[5], kRound_s - 1.0, kRound_s + 1.0});
  const Frame &quilt = f[0], &fine = f[1];
  Random r = SeededAt(kNoon_s);

  ExpectQuilt(quilt, r);
  EXPECT_EQ(SeenPalettes(kCycleSpans[0]), CyclePalettes(r));

  // The fine quilt: the lines of all its draws. The last draw's eight fills were the last
  // painted; away from the middle its tiles keep apart, so each seed shows its fill's colour
  // unless a line of an earlier draw ran through it.
  std::vector<Tile> tiles;
  for (int i = 0; i < 1000; ++i) tiles.push_back(DrawTile(r, true));
  EXPECT_EQ(LinesFault(fine, QuiltLines(tiles)), "none") << kzo_test::SaveFrame(fine, "fine");
  const Tile& t = tiles.back();
  ASSERT_TRUE(t.x1 <= 312 && t.y1 <= 232) << "this seed's last tile touches the middle";
  const int x1 = t.x1, y1 = t.y1, x2 = 639 - x1, y2 = 479 - y1;
  const struct {
    int x, y, colour;
  } seeds[] = {{x1 - 1, y1 - 1, t.c1}, {x2 + 1, y1 - 1, t.c1}, {x2 - 1, y2 - 1, t.c2},
               {x1 - 1, y2 + 1, t.c1}, {x1 + 1, y1 + 1, t.c2}, {x2 - 1, y1 + 1, t.c2},
               {x2 + 1, y2 + 1, t.c1}, {x1 + 1, y2 - 1, t.c2}};
  int filled = 0;
  for (const auto& seed : seeds) {
    const int shown = fine.At(seed.x, seed.y);
    EXPECT_TRUE(shown == seed.colour || shown == 7) << "seed (" << seed.x << ", " << seed.y << ")";
    filled += shown == seed.colour;
  }
  EXPECT_GE(filled, 4);
  EXPECT_EQ(SeenPalettes(kCycleSpans[1]), CyclePalettes(r));

  // The dots, pixel for pixel.
  const std::vector<int> dots = DrawDots(r);
  int differ = 0;
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x) differ += f[2].At(x, y) != dots[y * kWidth + x];
  EXPECT_EQ(differ, 0) << kzo_test::SaveFrame(f[2], "dots");
  EXPECT_EQ(SeenPalettes(kCycleSpans[2]), CyclePalettes(r));
  EXPECT_EQ(f[3].palette(), SeenPalettes(kCycleSpans[2]).back());

  // The next round's quilt goes on with the generator where the last cycle left it: the seed
  // is not taken again.
  ExpectQuilt(f[4], r);

  // Silent throughout, and no file made beside the menu.
  EXPECT_TRUE(hb->sounds().empty());
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
    files.push_back(entry.path().filename());
  EXPECT_EQ(files, std::vector<std::filesystem::path>{"KZOMENU.EXE"});
}

}  // namespace
