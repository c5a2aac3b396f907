// The whole state of the flashcard trainer, one value per run. Every routine of the program
// takes (platform::Machine&, FlashState&).
//
// The road: start-up and MainMenu (main_menu.h), which runs a feature per choice and takes
// over again when the feature returns; the features share the card set and its file steps
// (flashcard_file.h) and the drill (drill.h).
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace flashcards {

constexpr int kMaxCards = 100;

// One card set in memory; card k is slot k (1-100) of both sides, slot 0 is not used.
struct FlashcardSet {
  std::string side_title1, side_title2;
  std::array<std::string, kMaxCards + 1> side1, side2;
  std::array<int16_t, kMaxCards + 1> asked{};  // set by the drill when it shows a card
  // The slot of the next card to add: cards + 1, 101 when the set is full. Slots from here
  // on may hold left-over texts (a load leaves the end line's fields here).
  int16_t next_free = 0;
  std::string file_name;  // with its extension
};

// The drill's counters and the card it is asking.
struct DrillState {
  int16_t words = 0, correct = 0;  // cards answered, cards answered right
  int16_t drill_side = 0;          // the side shown as the question, 1 or 2
  int16_t repeat_count = 0;        // picks of the whole drill that hit a card already asked
  std::string question, answer, question_title, answer_title;
  int16_t question_column = 0, answer_column = 0;
  int box_colour = 0;  // the inner card box
};

struct FlashState {
  FlashcardSet set;
  // The card frame's colour: 0 (the background) until a drill sets it up.
  int frame_colour = 0;
  DrillState drill;
};

}  // namespace flashcards
