// What each picture shows: pixels that matter and counts per attribute, through the show.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "tests/shows/fly_show_support.h"

namespace {

using kzo_test::CountAttr;
using platform::Frame;

struct Sample {
  const char* what;
  int x, y, attr;
};

class FlyPictures : public fly_test::FlyShow {
 protected:
  void ExpectSamples(const Frame& f, const std::vector<Sample>& samples) {
    for (const Sample& s : samples)
      EXPECT_EQ(f.At(s.x, s.y), s.attr) << s.what << " at (" << s.x << ", " << s.y << ")";
    if (HasFailure()) ADD_FAILURE() << "frame saved as " << kzo_test::SaveFrame(*machine, "end");
  }
};

TEST_F(FlyPictures, Bunny) {
  const Frame f = FrameOf(1);
  ExpectSamples(f, {{"background", 10, 10, 0},
                    {"body", 320, 340, 15},
                    {"tail", 440, 370, 15},
                    {"left foot", 280, 420, 1},
                    {"right foot", 350, 420, 1},
                    {"head", 350, 190, 15},
                    {"left ear", 290, 83, 15},
                    {"right ear", 350, 83, 15},
                    {"left ear's outline", 290, 33, 1},
                    {"left iris", 305, 160, 12},
                    {"right iris", 335, 160, 12},
                    {"left pupil", 300, 160, 1},
                    {"right pupil", 340, 160, 1},
                    // Each nose circle is filled as it is drawn: the left one grey all
                    // through before the right one exists, its own crescent too.
                    {"nose, left circle's centre", 317, 172, 8},
                    {"nose, right circle's own part", 328, 172, 8},
                    {"nose, left circle's own part", 312, 172, 8},
                    {"whisker", 280, 185, 1},
                    {"line from the nose", 320, 186, 8},
                    {"left tooth", 315, 203, 15},
                    {"right tooth", 325, 203, 15},
                    {"between the teeth", 319, 203, 8},
                    {"mouth below the teeth", 320, 209, 8},
                    {"mouth's outer edge", 292, 205, 8},
                    {"left paw's outline", 260, 330, 8},
                    {"inside the left paw", 280, 330, 15}});
  // Two bands of six grey lines, 51 pixels each, over the feet and the ground.
  EXPECT_EQ(CountAttr(f, 7), 612);
  EXPECT_EQ(CountAttr(f, 7, 250, 429, 300, 434), 306);
  EXPECT_EQ(CountAttr(f, 7, 330, 429, 380, 434), 306);
}

TEST_F(FlyPictures, Creature) {
  const Frame f = FrameOf(2);
  ExpectSamples(f, {{"background", 10, 10, 0},
                    {"body", 320, 260, 4},
                    {"body's outline", 320, 70, 1},
                    {"beak", 325, 197, 14},
                    {"beak's top edge", 320, 191, 1},
                    {"left eye", 285, 150, 15},
                    {"right eye", 365, 150, 15},
                    {"left iris", 301, 150, 1},
                    {"left pupil", 308, 150, 1},
                    {"right iris", 344, 150, 1},
                    {"first tuft's top", 300, 112, 1},
                    {"first tuft's bottom", 301, 126, 1},
                    {"second tuft, left column", 310, 120, 1},
                    {"second tuft, right column", 311, 120, 1},
                    {"beside the first tuft", 302, 120, 4},
                    {"left wing outside the body", 160, 210, 4},
                    {"right wing outside the body", 480, 210, 4},
                    {"left leg", 297, 350, 2},
                    {"right leg", 342, 350, 2},
                    {"left foot over the leg", 297, 395, 5},
                    {"right foot", 360, 390, 5},
                    {"left bow", 300, 220, 12},
                    {"right bow", 350, 220, 12}});
  // The first tuft is one pixel wide, the others two.
  EXPECT_EQ(CountAttr(f, 1, 300, 112, 301, 120), 9);
  EXPECT_EQ(CountAttr(f, 1, 310, 112, 311, 120), 18);
  // The feet: two discs of radius 25 inside their outlines.
  const double feet = 2 * std::numbers::pi * 24.5 * 24.5;
  EXPECT_NEAR(CountAttr(f, 5), feet, feet * 0.03);
}

TEST_F(FlyPictures, Balloon) {
  const Frame f = FrameOf(3);
  struct Gore {
    int x, y, attr;
    double outer_rx, inner_rx;  // the outlines on either side
  };
  const double rx[] = {150, 120, 150 / 1.65, 150 / 2.45, 150 / 4.05, 150 / 6.75};
  const std::vector<Gore> gores = {
      {200, 180, 2, rx[0], rx[1]},  {220, 180, 3, rx[1], rx[2]},  {250, 180, 4, rx[2], rx[3]},
      {270, 180, 5, rx[3], rx[4]},  {290, 150, 8, rx[4], rx[5]},  {330, 150, 10, rx[5], -rx[5]},
      {350, 150, 11, rx[4], rx[5]}, {370, 150, 12, rx[3], rx[4]}, {390, 150, 13, rx[2], rx[3]},
      {410, 150, 14, rx[1], rx[2]}, {430, 150, 15, rx[0], rx[1]}};
  for (const Gore& g : gores) {
    EXPECT_EQ(f.At(g.x, g.y), g.attr) << "gore seeded at (" << g.x << ", " << g.y << ")";
    // Half the area between two half-ellipses of vertical radius 150, less the outlines.
    const double area = std::numbers::pi * 150 * (g.outer_rx - g.inner_rx) / 2;
    int count = CountAttr(f, g.attr, 160, 60, 480, 380);
    EXPECT_NEAR(count, area, area * 0.1) << "attribute " << g.attr;
  }
  // The seed (300, 150) falls on the innermost outline: that fill paints nothing.
  EXPECT_EQ(f.At(300, 150), 1);
  EXPECT_EQ(CountAttr(f, 9), 0);
  ExpectSamples(f, {{"background", 10, 10, 0},
                    {"envelope's top", 320, 70, 1},
                    {"basket", 267, 407, 6},
                    {"weave row", 300, 405, 14},
                    {"weave column", 270, 430, 14},
                    {"left rope", 236, 361, 1},
                    {"right rope", 405, 361, 1}});
  // Weave: 11 rows of 111 pixels and 23 columns of 49, crossing on 9 rows; the four ropes
  // end on its top row.
  EXPECT_EQ(CountAttr(f, 14, 265, 405, 375, 455), 11 * 111 + 23 * 49 - 23 * 9 - 4);
}

TEST_F(FlyPictures, RingsAndStars) {
  const Frame f = FrameOf(4);
  ExpectSamples(f, {{"background", 10, 10, 0},
                    {"black ring", 320, 347, 1},
                    {"black ring's inner edge", 320, 345, 1},
                    {"inside the black ring", 320, 320, 0},
                    {"green ring", 375, 392, 10},
                    {"yellow ring", 265, 392, 14},
                    {"blue ring", 168, 305, 9},
                    {"red ring", 472, 305, 4},
                    {"bar", 500, 264, 1},
                    {"left of the bar", 138, 264, 0},
                    {"star 1's point", 450, 105, 4},
                    {"star 1's right arm", 530, 162, 4},
                    {"star 2's point", 390, 105, 15},
                    {"star 3's point", 210, 105, 1},
                    {"star 3's left arm", 120, 162, 1},
                    {"star 4's point", 270, 105, 1},
                    {"star 5's point", 330, 105, 9},
                    {"top stripe", 300, 100, 7},
                    {"cross-stroke stripe", 120, 161, 7},
                    {"bottom stripe", 300, 251, 7}});
  // Eleven stripes, two rows each, drawn last over the stars.
  int stripes = 0;
  for (int y = 100; y <= 250; y += 15) stripes += CountAttr(f, 7, 0, y, 639, y + 1);
  EXPECT_EQ(CountAttr(f, 7), stripes);
  EXPECT_EQ(stripes, 2 * (241 + 252 + 265 + 276 + 429 + 388 + 337 + 325 + 338 + 350 + 361));
}

// The five rings alone on a cleared screen: every ring's radius-40 circle first, then the
// radius-41 ones and so on, or (`ring_by_ring`) each ring's five circles before the next ring.
Frame RingsAlone(bool ring_by_ring) {
  struct Ring {
    int x, y, colour;
  };
  static constexpr Ring kRings[] = {
      {320, 305, 1}, {375, 350, 10}, {265, 350, 14}, {210, 305, 9}, {430, 305, 4}};
  platform::HeadlessBackend hb;
  platform::Machine machine(hb);
  machine.Run([ring_by_ring](platform::Machine& m) {
    m.screen().SetMode();
    for (int outer = 0; outer < 5; ++outer)
      for (int inner = 0; inner < 5; ++inner) {
        const int k = ring_by_ring ? inner : outer;
        const Ring& ring = kRings[ring_by_ring ? outer : inner];
        m.screen().Ellipse(ring.x, ring.y, 40 + k, ring.colour);
      }
  });
  return machine.screen().frame();
}

TEST_F(FlyPictures, RingsInterlaceRadiusByRadius) {
  const Frame f = FrameOf(4), radius_first = RingsAlone(false), ring_first = RingsAlone(true);
  // Below the bar only the rings are drawn; where they cross, the wider circle of an earlier
  // ring lies over the narrower ones of the later rings.
  int differs = 0;
  for (int y = 266; y < Frame::kHeight; ++y)
    for (int x = 0; x < Frame::kWidth; ++x) {
      ASSERT_EQ(f.At(x, y), radius_first.At(x, y)) << "(" << x << ", " << y << ")";
      differs += radius_first.At(x, y) != ring_first.At(x, y);
    }
  EXPECT_GT(differs, 0) << "the crossings tell the two orders apart";
}

TEST_F(FlyPictures, FlagOfStripesCantonStarsAndPole) {
  const Frame f = FrameOf(6);
  // Six red stripes of 29 rows by 635 pixels, less what the canton covers of three and a half.
  EXPECT_EQ(CountAttr(f, 4), 6 * 29 * 635 - (3 * 29 + 1) * 272);
  EXPECT_EQ(CountAttr(f, 1), 3 * 475);                          // the pole
  EXPECT_EQ(CountAttr(f, 0), 640 * 480 - 635 * 378 - 3 * 475);  // around the flag
  EXPECT_EQ(CountAttr(f, 9) + CountAttr(f, 15, 5, 0, 276, 203), 272 * 204);
  ExpectSamples(f, {{"top stripe", 400, 0, 15},
                    {"first red stripe", 400, 29, 4},
                    {"its last row", 400, 57, 4},
                    {"bottom stripe", 400, 377, 15},
                    {"its top row", 400, 348, 15},
                    {"below the flag", 400, 378, 0},
                    {"canton", 30, 40, 9},
                    {"canton's last row", 276, 203, 9},
                    {"pole", 3, 1, 1},
                    {"pole's foot", 2, 475, 1},
                    {"below the pole", 3, 476, 0},
                    {"left of the pole", 1, 100, 0}});
  // Fifty white stars inside the canton: each centre, top point and lower points.
  int stars = 0;
  auto star = [&](int x, int y) {
    ++stars;
    for (Sample p : {Sample{"centre", x, y + 1, 15}, Sample{"top point", x, y - 5, 15},
                     Sample{"lower left point", x - 4, y + 7, 15},
                     Sample{"lower right point", x + 4, y + 7, 15},
                     Sample{"left point", x - 7, y, 15}, Sample{"beside the top", x - 3, y - 6, 9}})
      EXPECT_EQ(f.At(p.x, p.y), p.attr) << p.what << " of the star at (" << x << ", " << y << ")";
  };
  for (int y = 13; y <= 189; y += 44)
    for (int x = 23; x <= 253; x += 46) star(x, y);
  for (int y = 35; y <= 167; y += 44)
    for (int x = 46; x <= 230; x += 46) star(x, y);
  EXPECT_EQ(stars, 50);
  EXPECT_EQ(CountAttr(f, 15, 5, 0, 276, 203), 50 * CountAttr(f, 15, 14, 6, 32, 23));
}

TEST_F(FlyPictures, SnowmanUnderTheSnowfall) {
  const Frame f = FrameOf(5), flakes = fly_test::FlakesAlone();
  std::vector<Sample> samples = {{"sky", 5, 5, 9},
                                 {"sky's last row", 5, 359, 9},
                                 {"ground", 5, 360, 0},
                                 {"bottom ball", 320, 302, 15},
                                 {"bottom ball on the ground", 320, 361, 15},
                                 {"middle ball", 300, 208, 15},
                                 {"head", 335, 140, 15},
                                 {"left eye", 310, 130, 1},
                                 {"right eye", 330, 130, 1},
                                 {"nose's top edge", 320, 138, 1},
                                 {"inside the nose", 319, 141, 15},
                                 {"nose dot", 317, 140, 6},
                                 {"nose dot", 320, 142, 6},
                                 {"beside a nose dot", 321, 142, 15},
                                 {"the lowest nose dot", 320, 146, 6},
                                 {"no dot two rows lower", 320, 148, 15},
                                 {"smile's middle", 320, 155, 4},
                                 {"smile's left end", 306, 153, 4},
                                 {"above the smile", 320, 150, 15},
                                 {"pipe's stem", 330, 156, 1},
                                 {"pipe's bowl", 344, 150, 1},
                                 {"hat's brim", 292, 115, 1},
                                 {"hat's crown", 320, 100, 1},
                                 {"first button", 320, 185, 1},
                                 {"third button", 320, 225, 1},
                                 {"scarf's knot", 300, 170, 4},
                                 {"scarf's end", 250, 168, 4},
                                 {"scarf's left end", 196, 164, 4},
                                 {"above the scarf's end", 250, 160, 9},
                                 {"below the scarf's end", 250, 175, 9}};
  // Where a flake fell, it shows instead.
  for (Sample& s : samples)
    if (flakes.At(s.x, s.y) == 15) s.attr = 15;
  ExpectSamples(f, samples);
  // The smile: six arcs through the lower halves of flat ellipses, none above the centre row.
  EXPECT_EQ(CountAttr(f, 4, 300, 140, 340, 152), 0);
  EXPECT_GT(CountAttr(f, 4, 300, 153, 340, 156), 30);
  // The scarf's end, a band about 7 rows high along 105 columns, is red; the sky around it
  // is not.
  const int band = CountAttr(f, 4, 180, 150, 295, 180);
  EXPECT_GT(band, 650);
  EXPECT_LT(band, 850);
  EXPECT_EQ(CountAttr(f, 4, 0, 0, 639, 149) + CountAttr(f, 4, 0, 181, 639, 479), 0);
}

}  // namespace
