// Each picture's palette, and what carries over from picture to picture and cycle to cycle.
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <vector>

#include "tests/shows/fly_show_support.h"

namespace {

struct PaletteRow {
  int cycle, picture;
  std::map<int, int32_t> entries;  // those that differ from the standard colours
};

constexpr int32_t kBlack = PaletteColour(0, 0, 0), kRed = PaletteColour(40, 0, 0),
                  kBrown = PaletteColour(16, 7, 0), kGrey = PaletteColour(21, 21, 21),
                  kWhite = PaletteColour(63, 63, 63);
// The backgrounds of the first three pictures and the blues of attribute 9.
constexpr int32_t kBlue48 = PaletteColour(0, 0, 48), kBlue63 = PaletteColour(0, 0, 63),
                  kBlue37 = PaletteColour(0, 0, 37), kBlue34 = PaletteColour(0, 0, 34),
                  kBlue32 = PaletteColour(0, 0, 32);

// clang-format off
const std::vector<PaletteRow> kPalettes = {
    {1, 1, {{0, kBlue48}, {1, kBlack}}},
    // Attribute 4 and 9 still standard in the first cycle.
    {1, 2, {{0, kBlue63}, {1, kBlack}}},
    {1, 3, {{0, kBlue37}, {1, kBlack}, {6, kBrown}}},
    {1, 4, {{0, kGrey},   {1, kBlack}, {4, kRed}, {6, kBrown}, {9, kBlue34}}},
    {1, 5, {{0, kWhite},  {1, kBlack}, {4, kRed}, {6, kBrown}, {9, kBlue48}}},
    {1, 6, {{0, kGrey},   {1, kBlack}, {4, kRed}, {6, kBrown}, {9, kBlue32}}},
    // From the second cycle on the red and the flag's blue carry into pictures 1 to 3.
    {2, 1, {{0, kBlue48}, {1, kBlack}, {4, kRed}, {6, kBrown}, {9, kBlue32}}},
    {2, 2, {{0, kBlue63}, {1, kBlack}, {4, kRed}, {6, kBrown}, {9, kBlue32}}},
    {2, 3, {{0, kBlue37}, {1, kBlack}, {4, kRed}, {6, kBrown}, {9, kBlue32}}},
    {2, 4, {{0, kGrey},   {1, kBlack}, {4, kRed}, {6, kBrown}, {9, kBlue34}}},
    {2, 5, {{0, kWhite},  {1, kBlack}, {4, kRed}, {6, kBrown}, {9, kBlue48}}},
    {2, 6, {{0, kGrey},   {1, kBlack}, {4, kRed}, {6, kBrown}, {9, kBlue32}}},
};
// clang-format on

class FlyPalette : public fly_test::FlyShow {};

TEST_F(FlyPalette, EachPictureSetsItsEntriesAndTheRestCarryOver) {
  std::vector<std::array<int32_t, 16>> seen;
  for (const PaletteRow& row : kPalettes) {
    script().When([this, p = row.picture] { return Shown() == p; }).After(0.001).Call([&] {
      seen.push_back(frame().palette());
    });
  }
  script().Extended(platform::scan::kF10);
  platform::RunResult r = RunShow();
  EXPECT_EQ(r.outcome, platform::RunResult::Outcome::kStarted) << r.message;
  ASSERT_EQ(seen.size(), kPalettes.size());
  for (size_t i = 0; i < kPalettes.size(); ++i) {
    for (int attr = 0; attr < 16; ++attr) {
      auto it = kPalettes[i].entries.find(attr);
      const int32_t expected =
          it == kPalettes[i].entries.end() ? platform::kStandardPalette[attr] : it->second;
      EXPECT_EQ(seen[i][attr], expected) << "cycle " << kPalettes[i].cycle << ", picture "
                                         << kPalettes[i].picture << ", attribute " << attr;
    }
  }
}

}  // namespace
