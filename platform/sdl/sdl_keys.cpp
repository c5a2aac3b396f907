/*
 * Maps one SDL key press and its modifiers to what a PC program reads: a character in `code`, or
 * code 0 with a scan code. MapKeysym tries its cases in a fixed order and the first match wins, so
 * special keys are taken out before the general character rules see them. A mapping marked
 * may_type is only a proposal that the backend holds back for the text event; the others go out at
 * once. Nothing is kept between calls.
 */
#include "platform/sdl/sdl_keys.h"

#include <cstring>

#include "platform/keyboard.h"
#include "platform/sdl/cp437.h"

namespace platform {

namespace {

KeyMapping Char(int code) {
  return {HostKey{code, 0}, false};
}
KeyMapping Extended(int scan_code) {
  return {HostKey{0, scan_code}, false};
}
KeyMapping Typing(int code) {
  return {HostKey{code, 0}, true};
}

// F1-F10 with Shift, Ctrl or Alt have scan codes of their own on the PC, so a trap on F10
// does not take Shift+F10.
KeyMapping FunctionKey(int index, Uint16 mod) {
  bool f11_or_f12 = index >= 10;
  int plain = f11_or_f12 ? scan::kF11 + (index - 10) : scan::kF1 + index;
  // Alt is tested before Ctrl and Ctrl before Shift, so the first of them decides when several are
  // held. Shift+F10 has index 9 and gives 84 + 9 = 93. F11 and F12 are a pair, so each modifier
  // moves them on by two codes.
  if (mod & KMOD_ALT) return Extended(f11_or_f12 ? plain + 6 : 104 + index);
  if (mod & KMOD_CTRL) return Extended(f11_or_f12 ? plain + 4 : 94 + index);
  if (mod & KMOD_SHIFT) return Extended(f11_or_f12 ? plain + 2 : 84 + index);
  return Extended(plain);
}

struct SymScan {
  SDL_Keycode sym;
  int scan;
};

constexpr SymScan kNavigation[] = {{SDLK_HOME, scan::kHome},   {SDLK_UP, scan::kUp},
                                   {SDLK_PAGEUP, scan::kPgUp}, {SDLK_LEFT, scan::kLeft},
                                   {SDLK_RIGHT, scan::kRight}, {SDLK_END, scan::kEnd},
                                   {SDLK_DOWN, scan::kDown},   {SDLK_PAGEDOWN, scan::kPgDn},
                                   {SDLK_INSERT, scan::kIns},  {SDLK_DELETE, scan::kDel}};

// The keypad without Num Lock: the navigation keys printed on it.
constexpr SymScan kKeypadNavigation[] = {{SDLK_KP_7, scan::kHome},  {SDLK_KP_8, scan::kUp},
                                         {SDLK_KP_9, scan::kPgUp},  {SDLK_KP_4, scan::kLeft},
                                         {SDLK_KP_6, scan::kRight}, {SDLK_KP_1, scan::kEnd},
                                         {SDLK_KP_2, scan::kDown},  {SDLK_KP_3, scan::kPgDn},
                                         {SDLK_KP_0, scan::kIns},   {SDLK_KP_PERIOD, scan::kDel}};

template <size_t N>
int ScanOf(const SymScan (&table)[N], SDL_Keycode sym) {
  for (const SymScan& entry : table)
    if (entry.sym == sym) return entry.scan;
  // Zero means not found, which lets callers test the result directly.
  return 0;
}

char KeypadCharacter(SDL_Keycode sym) {
  if (sym >= SDLK_KP_1 && sym <= SDLK_KP_9) return static_cast<char>('1' + (sym - SDLK_KP_1));
  switch (sym) {
    case SDLK_KP_0:
      return '0';
    case SDLK_KP_PERIOD:
      return '.';
    case SDLK_KP_DIVIDE:
      return '/';
    case SDLK_KP_MULTIPLY:
      return '*';
    case SDLK_KP_MINUS:
      return '-';
    case SDLK_KP_PLUS:
      return '+';
    default:
      return 0;
  }
}

// What Shift gives on a US layout.
int UsShifted(int c) {
  // The two strings pair up by position, so a change to one needs the same change in the other:
  // '2' at index 1 gives '@'. The caller passes 32 to 126 only; a 0 would match the string's
  // terminator.
  static constexpr char kPlain[] = "1234567890-=[]\\;',./`";
  static constexpr char kShifted[] = "!@#$%^&*()_+{}|:\"<>?~";
  const char* at = std::strchr(kPlain, c);
  return at ? kShifted[at - kPlain] : c;
}

}  // namespace

KeyMapping MapKeysym(SDL_Keycode sym, Uint16 mod) {
  if (sym >= SDLK_F1 && sym <= SDLK_F12) return FunctionKey(sym - SDLK_F1, mod);
  // This has to come before the character rules: SDL's Delete is the plain code 127, which would
  // otherwise be taken for a typed character.
  if (int s = ScanOf(kNavigation, sym)) return Extended(s);
  switch (sym) {
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      return Char(13);
    case SDLK_BACKSPACE:
      return Char(8);
    case SDLK_TAB:
      return Char(9);
    case SDLK_ESCAPE:
      return Char(27);
    default:
      break;
  }
  if (char c = KeypadCharacter(sym)) {
    // The operator keys have no entry in the table, so they type with or without Num Lock.
    int s = ScanOf(kKeypadNavigation, sym);
    if (s && !(mod & KMOD_NUM)) return Extended(s);
    return Typing(c);
  }
  bool ctrl = mod & KMOD_CTRL;
  if (sym >= 'a' && sym <= 'z') {
    // Ctrl+C gives 3. It does not wait for text.
    if (ctrl) return Char(sym - 'a' + 1);
    // Shift and Caps Lock cancel each other out.
    bool upper = ((mod & KMOD_SHIFT) != 0) != ((mod & KMOD_CAPS) != 0);
    return Typing(upper ? sym - 'a' + 'A' : sym);
  }
  if (sym >= 32 && sym <= 126) return Typing((mod & KMOD_SHIFT) ? UsShifted(sym) : sym);
  // A layout's own characters beyond ASCII, dead keys and the like: the text decides.
  if (!(sym & SDLK_SCANCODE_MASK)) return Typing(Cp437FromCodePoint(static_cast<char32_t>(sym)));
  return Char(-1);
}

}  // namespace platform
