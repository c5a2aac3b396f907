#include "guessing/hangman_pictures.h"

#include <initializer_list>
#include <string>

#include "guessing/hangman_rules.h"
#include "guessing/hangman_state.h"
#include "platform/machine.h"

namespace hangman {

namespace {

// Colours under hangman's palette.
constexpr int kBlue = 0, kBlack = 1, kGreen = 2, kCyan = 3, kRed = 4, kLightGrey = 7, kGrey = 8,
              kWhite = 15;

struct Point {
  int x, y;
};

// One line from each point to the next.
void Chain(platform::Screen& screen, std::initializer_list<Point> points, int colour) {
  const Point* from = points.begin();
  for (const Point* to = from + 1; to != points.end(); from = to++)
    screen.Line(from->x, from->y, to->x, to->y, colour);
}

// An outline filled with its own colour.
void Blob(platform::Screen& screen, int x, int y, double r, int colour, double aspect = 1.0) {
  screen.Ellipse(x, y, r, colour, aspect);
  screen.Fill(x, y, colour, colour);
}

void Head(platform::Screen& screen) {
  Blob(screen, 218, 108, 25, kWhite, 1.1);
  Blob(screen, 210, 100, 3, kBlack);
  Blob(screen, 226, 100, 3, kBlack);
  screen.Ellipse(218, 110, 4, kBlack, 1.1);
  screen.FilledBox(210, 123, 226, 125, kBlack);
  Blob(screen, 193, 105, 5, kBlack, 2.1);
  Blob(screen, 243, 105, 5, kBlack, 2.1);
}

void Body(platform::Machine& machine, const HangmanState& game) {
  platform::Screen& screen = machine.screen();
  Chain(screen,
        {{177, 135}, {259, 135}, {249, 207}, {255, 250}, {181, 250}, {187, 207}, {177, 135}},
        kLightGrey);
  screen.FilledBox(187, 205, 249, 210, kLightGrey);
  screen.Fill(218, 200, kGreen, kLightGrey);
  screen.Fill(218, 245, kRed, kLightGrey);
  // The name down the shirt, a letter a row; a name too long for the shirt shows its initial.
  const std::string name = platform::UpperCase(game.player_name);
  const size_t letters = name.size() > 6 ? 1 : name.size();
  for (size_t i = 0; i < letters; ++i) {
    machine.text().Locate(10 + static_cast<int>(i), 26);
    machine.text().Print(name.substr(i, 1));
  }
}

void Shoe(platform::Screen& screen, int heel_x, int toe_x, int fill_x, int white_x) {
  Chain(screen, {{heel_x, 300}, {heel_x, 325}, {toe_x, 325}, {toe_x, 300}}, kLightGrey);
  screen.Fill(fill_x, 310, kRed, kLightGrey);
  screen.Ellipse(heel_x, 330, 19, kWhite, 0.3);
  screen.Fill(white_x, 330, kWhite, kWhite);
}

void SadMouth(platform::Screen& screen) {
  screen.FilledBox(210, 123, 226, 125, kRed);
  for (int y : {122, 123, 124}) screen.Arc(218, y, 10, kLightGrey, 0.14, 3, 0.2);
  screen.Arc(218, 125, 10, kLightGrey, 0.14, 3, 0.35);
}

}  // namespace

void UnusedLetters(platform::Machine& machine) {
  platform::Text& text = machine.text();
  text.Locate(2, 14);
  text.Print("A B C D E F G H I J K L M N O P Q R S T U V W X Y Z");
  text.Locate(3, 14);
  text.Print("I----------U N U S E D   L E T T E R S----------I");
}

void GallowsScreen(platform::Machine& machine, const HangmanState& game) {
  platform::Screen& screen = machine.screen();
  platform::Text& text = machine.text();
  screen.Clear();
  UnusedLetters(machine);
  screen.FilledBox(0, 360, 640, 480, kGreen);                                       // ground
  screen.FilledBox(30, 60, 40, 460, kLightGrey);                                    // post
  screen.FilledBox(40, 60, 220, 70, kLightGrey);                                    // beam
  for (int i = 0; i <= 11; ++i) screen.Line(41, 160 + i, 140, 61 + i, kLightGrey);  // brace
  for (int y = 60; y <= 80; y += 2) {                                               // rope
    screen.Line(215, y + 5, 220, y, kLightGrey);
    screen.Line(215, y + 6, 220, y + 1, kCyan);
  }
  text.Locate(21, 40);
  for (int i = 1; i <= game.letter_count; ++i) text.Print(game.shown_letters[i] + " ");
  const struct {
    int row, col;
    const char* text;
  } panel[] = {{7, 53, "H A N G M A N"}, {8, 53, "_____________"}, {10, 54, "WHAT IS THE"},
               {12, 56, "MYSTERY"},      {14, 56, "W O R D"},      {16, 59, "?"}};
  for (const auto& line : panel) {
    text.Locate(line.row, line.col);
    text.Print(line.text);
  }
  for (int l = 1; l <= kLetters; ++l) {
    if (game.letter_used[l] != kUsed) continue;
    text.Locate(2, LetterColumn(l));
    text.Print(" ");
  }
}

void HangmanStep(platform::Machine& machine, const HangmanState& game, int step) {
  platform::Screen& screen = machine.screen();
  switch (step) {
    case 1:
      return Head(screen);
    case 2:
      return Body(machine, game);
    case 3:  // arm, right of the picture
      Chain(screen, {{258, 137}, {278, 177}, {268, 175}, {256, 150}}, kLightGrey);
      return screen.Fill(268, 160, kGreen, kLightGrey);
    case 4:  // forearm and hand, right
      Chain(screen, {{278, 177}, {275, 210}, {265, 210}, {268, 175}}, kLightGrey);
      screen.Fill(270, 205, kRed, kLightGrey);
      return Blob(screen, 270, 215, 5, kWhite);
    case 5:  // arm, left: not quite the mirror image of the right one
      Chain(screen, {{176, 137}, {158, 177}, {168, 175}, {180, 150}}, kLightGrey);
      return screen.Fill(160, 175, kGreen, kLightGrey);
    case 6:  // forearm and hand, left
      Chain(screen, {{158, 177}, {161, 210}, {171, 210}, {168, 175}}, kLightGrey);
      screen.Fill(166, 205, kRed, kLightGrey);
      return Blob(screen, 166, 215, 5, kWhite);
    case 7:  // leg, right; the black line closes it along the shorts' edge
      Chain(screen, {{255, 250}, {260, 300}, {235, 300}, {219, 250}}, kLightGrey);
      screen.Fill(255, 260, kBlack, kLightGrey);
      return screen.Line(255, 250, 219, 250, kBlack);
    case 8:  // leg, left
      Chain(screen, {{181, 250}, {176, 300}, {201, 300}, {217, 250}}, kLightGrey);
      screen.Fill(181, 260, kBlack, kLightGrey);
      return screen.Line(181, 250, 217, 250, kBlack);
    case 9:
      return Shoe(screen, 255, 240, 250, 247);
    case 10:
      Shoe(screen, 181, 196, 187, 181);
      return SadMouth(screen);
    default:
      throw platform::ProgramStop{"figure step " + std::to_string(step)};
  }
}

void Tombstone(platform::Machine& machine, const HangmanState& game) {
  platform::Screen& screen = machine.screen();
  platform::Text& text = machine.text();
  screen.FilledBox(FigureArea::kLeft, FigureArea::kTop, FigureArea::kRight, FigureArea::kBottom,
                   kBlue);
  screen.Line(151, 450, 170, 455, kBlack);       // bottom edge of the side face
  screen.Line(170, 455, 281, 450, kBlack);       // bottom edge of the front face
  screen.FilledBox(150, 375, 151, 450, kBlack);  // back edge
  screen.FilledBox(170, 380, 171, 455, kBlack);  // front left edge
  screen.FilledBox(281, 380, 282, 450, kBlack);  // front right edge
  // The tops, each an inner and an outer arc: the inner ones end a little past pi.
  screen.Arc(226, 380, 55, kBlack, 0, 3.1418, 0.7);
  screen.Arc(226, 380, 56, kBlack, 0, 3.1416, 0.7);
  screen.Arc(216, 375, 64, kBlack, 0, 3.1418, 0.7);
  screen.Arc(216, 375, 65, kBlack, 0, 3.1416, 0.7);
  text.SetColour(kBlack);
  text.Locate(24, 25);
  text.Print(" REST IN ");
  text.Locate(25, 26);
  text.Print(" PEACE ");
  text.Locate(27, 24);
  text.PrintUsing("\\        \\", {game.tomb_name});
  // The side face with the band over the top, then the front face from under the R.
  screen.Fill(160, 380, kGrey, kBlack);
  screen.Fill(200, 380, kGrey, kBlack);
}

}  // namespace hangman
