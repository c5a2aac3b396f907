// Host keys to the PC's: what one SDL key down gives before any typed text is known.
#pragma once

#include <SDL.h>

#include "platform/backend.h"

namespace platform {

struct KeyMapping {
  HostKey key;
  // The key may type a character: the text event that follows (same or next batch) decides
  // it; `key` then holds what a US layout would give, for when no text comes.
  bool may_type = false;
};

// Extended keys (F1-F12 with Shift, Ctrl and Alt as on the PC, arrows, Home, End, PgUp,
// PgDn, Ins, Del, also on the keypad without Num Lock), Enter 13, Backspace 8, Tab 9, Esc 27,
// Ctrl + letter 1-26; keys without a character (Shift, Ctrl, locks, ...) as code -1.
KeyMapping MapKeysym(SDL_Keycode sym, Uint16 mod);

}  // namespace platform
