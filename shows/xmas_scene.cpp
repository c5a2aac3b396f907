#include "shows/xmas_scene.h"

#include <array>
#include <string_view>

#include "platform/machine.h"
#include "seabattle/quit_to_menu.h"
#include "shows/xmas_state.h"

namespace xmas {

namespace {

struct TreeLine {
  int16_t x1, y1, x2, y2;
};
// The tree's outline in drawing order: each line of the left side, then its mirror image;
// the last closes the base.
constexpr std::array<TreeLine, 19> kTreeOutline = {{
    {320, 20, 300, 55},   {320, 20, 340, 55},   {300, 55, 315, 50},   {340, 55, 325, 50},
    {315, 50, 275, 95},   {325, 50, 365, 95},   {275, 95, 300, 85},   {365, 95, 340, 85},
    {300, 85, 240, 145},  {340, 85, 400, 145},  {240, 145, 275, 135}, {400, 145, 365, 135},
    {275, 135, 200, 215}, {365, 135, 440, 215}, {200, 215, 240, 200}, {440, 215, 400, 200},
    {240, 200, 160, 295}, {400, 200, 480, 295}, {480, 295, 160, 295},
}};

struct Point16 {
  int16_t x, y;
};
// The ornament centres, read from the first each time the scene is drawn, up to the end
// pair whose x is 999.
constexpr std::array<Point16, 20> kOrnamentData = {{
    {320, 40},  {310, 65},  {340, 95},  {265, 125}, {320, 120}, {385, 135}, {260, 165},
    {295, 185}, {345, 175}, {395, 195}, {225, 225}, {300, 240}, {355, 225}, {400, 230},
    {210, 275}, {280, 260}, {340, 275}, {395, 260}, {460, 280}, {999, 999},
}};

// The banner's bar and greeting, 34 characters each in code page 437 (219 is the full block).
constexpr std::string_view kBannerBar =
    "\xDB\xDB\xDB\xDB\xDB\xDB\xDB\xDB\xDB\xDB\xDB\xDB\xDB\xDB\xDB\xDB\xDB\xDB\xDB\xDB\xDB\xDB\xDB"
    "\xDB\xDB\xDB\xDB\xDB\xDB\xDB\xDB\xDB\xDB\xDB";
constexpr std::string_view kBannerGreeting = "\xDB\xDB M E R R Y  C H R I S T M A S \xDB\xDB";
static_assert(kBannerBar.size() == 34 && kBannerGreeting.size() == 34);

// 16 notes, about 6 seconds; it ends by switching to background music.
constexpr const char* kSceneTune = "O2GO3C8C8CDE8E8E.E8D8E8FO2BO3D8C8CMB";

constexpr int16_t kTrunkTop = 291, kTrunkBottom = 360;

// The columns of the trunk's sides in its widest rows, just above its bottom edge.
constexpr std::array<int16_t, 4> kSideColumns = {302, 303, 337, 338};

// Where the bottom edge passes a side with a row of ground between them, the brown fill
// would run out under the side across the whole screen: the side goes on down to the edge.
void CloseTrunkSides(platform::Screen& screen) {
  constexpr int kBelowSides = kTrunkBottom + 1;
  for (int16_t column : kSideColumns) {
    int edge_top = kBelowSides;
    while (edge_top < platform::Frame::kHeight && screen.Point(column, edge_top) != kTrunkOutline)
      ++edge_top;
    if (edge_top > kBelowSides && edge_top < platform::Frame::kHeight)
      screen.Line(column, kBelowSides, column, edge_top - 1, kTrunkOutline);
  }
}

}  // namespace

void HorizonWalk(platform::Machine& machine, XmasState& state, int16_t row, int16_t first,
                 int16_t last, int colour) {
  platform::Screen& screen = machine.screen();
  platform::Random& random = machine.random();
  state.y = row;
  for (state.x = first; state.x <= last; ++state.x) {
    if (random.Next() < 0.1) {
      ++state.y;
    } else if (random.Next() < 0.11) {
      --state.y;
    }
    screen.Pixel(state.x, state.y, colour);
    screen.Pixel(state.x, state.y + 1, colour);
    screen.Pixel(state.x, state.y - 1, colour);
  }
}

void DrawTrunk(platform::Machine& machine, XmasState& state) {
  platform::Screen& screen = machine.screen();
  screen.Line(310, kTrunkTop, 330, kTrunkTop, kTrunkOutline);
  state.trunk_k = 0;
  state.trunk_rows = 0;
  for (state.y = kTrunkTop; state.y <= kTrunkBottom; ++state.y) {
    const int k = state.trunk_k;
    screen.Pixel(310 - k, state.y, kTrunkOutline);
    screen.Pixel(311 - k, state.y, kTrunkOutline);
    screen.Pixel(330 + k, state.y, kTrunkOutline);
    screen.Pixel(329 + k, state.y, kTrunkOutline);
    if (++state.trunk_rows == 8) {
      state.trunk_rows = 0;
      ++state.trunk_k;
    }
  }
  HorizonWalk(machine, state, kTrunkBottom, 300, 340, kTrunkOutline);
  CloseTrunkSides(screen);
  screen.Fill(320, 340, kTrunkBrown, kTrunkOutline);
}

void WinterScene(platform::Machine& machine, XmasState& state) {
  platform::Screen& screen = machine.screen();
  platform::Text& text = machine.text();

  screen.Clear();
  text.SetKeyLabels(false);
  machine.keyboard().ArmTrap(platform::TrapKey::kF10, [&machine] { QuitToMenu(machine); });
  screen.SetMode();
  screen.SetPalette(0, PaletteColour(63, 63, 63));
  screen.SetPalette(kTrunkOutline, PaletteColour(0, 0, 0));
  screen.SetPalette(kTrunkBrown, PaletteColour(23, 7, 1));
  screen.SetPalette(kSky, kBrightBlue);
  screen.SetPalette(kOrnament, kOrnamentRed);
  text.ShowCursor(false);

  screen.FilledBox(0, 0, 639, 479, kGround);
  HorizonWalk(machine, state, 345, 0, 639, kSky);
  // The sky down to the horizon line. Kept: where the horizon reaches the box or covers the
  // seed, the band below the box stays white.
  screen.FilledBox(0, 0, 639, 320, kSky);
  screen.Fill(320, 325, kSky, kSky);

  for (const TreeLine& line : kTreeOutline) screen.Line(line.x1, line.y1, line.x2, line.y2, kTree);
  screen.Fill(320, 22, kTree, kTree);

  DrawTrunk(machine, state);

  for (const Point16& centre : kOrnamentData) {
    state.x = centre.x;
    state.y = centre.y;
    if (state.x == 999) break;
    screen.Ellipse(state.x, state.y, 5, kOrnament);
    screen.Fill(state.x, state.y, kOrnament, kOrnament);
  }

  // Each text leaves the cursor behind it: no line ends.
  text.SetColour(kBanner);
  text.Locate(26, 24);
  text.Print(kBannerBar);
  text.Locate(27, 24);
  text.Print(kBannerGreeting);
  text.Locate(28, 24);
  text.Print(kBannerBar);

  machine.speaker().Play(kSceneTune);

  state.sky_level = kBrightBlue;
  state.sky_step = kBlueLevel;
}

}  // namespace xmas
