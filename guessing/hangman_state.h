// The whole state of hangman, one value per run. Every routine of the program takes
// (platform::Machine&, HangmanState&).
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace hangman {

constexpr int kLetters = 26;
// Room for the positions of a word; the entry takes 15 letters at most.
constexpr int kPositions = 20;
constexpr int kMaxLetterCount = 15;
constexpr int kWordSlots = 200;
// LetterUsed of a letter guessed in this game.
constexpr int16_t kUsed = 99;

struct HangmanState {
  // For the run.
  std::string mouse_present = "N";  // "Y" when a mouse driver answered at start-up
  bool name_asked = false;
  std::string player_name;
  std::string tomb_name;  // PlayerName centred for the stone's field
  // The word table, filled once from the WordList by the first list word.
  bool word_list_loaded = false;
  std::array<std::string, kWordSlots + 1> word_table;  // slots 1..200
  int16_t words_read = 0;

  // For the game.
  std::string mystery_word;
  int16_t letter_count = 0;
  std::array<std::string, kPositions + 1> shown_letters;  // positions 1..20: "_" or the letter
  std::array<int16_t, kPositions + 1> letter_codes{};     // letter number at each position
  std::array<int16_t, kLetters + 1> letter_used{};        // letters 1..26: 0 or kUsed
  int16_t misses = 0;
  int16_t letters_left = 0;

  // What the questions hand back: the last letter picked and the last word-source answer.
  int16_t letter_number = 0;
  std::string letter;
  std::string answer;
};

}  // namespace hangman
