/*
 * Supplies the mystery word, either typed unseen or drawn from the list. Both ways leave
 * mystery_word in capitals and letter_count equal to its length, which GameSetUp relies on.
 */
#include <string>

#include "guessing/hangman.h"
#include "guessing/hangman_rules.h"
#include "guessing/hangman_state.h"
#include "guessing/hangman_word_list.h"
#include "platform/machine.h"

namespace hangman {

void EnterTypedWord(platform::Machine& machine, HangmanState& game) {
  platform::Text& text = machine.text();
  for (;;) {
    game.letter_count =
        machine.keyboard().InputInteger("How many letters are there in the mystery word");
    if (game.letter_count > kMaxLetterCount) {
      text.PrintLine("Too many letters-Maximum = 15!");
    } else if (game.letter_count < 1) {
      // Refused too: an empty word would be won at the first letter, a negative count never.
      text.PrintLine("Too few letters-Minimum = 1!");
    } else {
      break;
    }
  }
  // Letters are appended below, so the previous game's word has to go first.
  game.mystery_word.clear();
  text.Print("Type the MYSTERY WORD--Do not press <ENTER>!!!!!");
  for (int i = 1; i <= game.letter_count; ++i) {
    for (;;) {
      // Unseen: only a dot stands for each letter taken.
      const std::string key = platform::UpperCase(machine.keyboard().WaitKey());
      // The size test turns away empty and multi-character key strings before key[0] is read as a
      // letter.
      if (key.size() == 1 && key[0] >= 'A' && key[0] <= 'Z') {
        game.mystery_word += key;
        text.Print(".");
        break;
      }
      machine.speaker().Beep();
    }
  }
}

// The two end markers take no slot: 139 - 2 = 137 words for 200 slots.
static_assert(kWordListSize - 2 <= kWordSlots, "the word table holds the whole list");

void PickListWord(platform::Machine& machine, HangmanState& game) {
  if (!game.word_list_loaded) {
    game.word_list_loaded = true;
    game.words_read = 0;
    for (std::string_view word : WordList) {
      if (word == kEndMarker) break;
      // The increment comes first, so words start at slot 1 and slot 0 stays empty.
      game.word_table[++game.words_read] = std::string(word);
    }
  }
  // With 137 words, a draw of 0.5 gives 68.5, cut to 68, plus 1: slot 69.
  const int slot = ListSlot(machine.random().Next(), game.words_read);
  game.mystery_word = game.word_table[slot];
  game.letter_count = static_cast<int16_t>(game.mystery_word.size());
}

}  // namespace hangman
