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
  if (mod & KMOD_ALT) return Extended(f11_or_f12 ? plain + 6 : 104 + index);
  if (mod & KMOD_CTRL) return Extended(f11_or_f12 ? plain + 4 : 94 + index);
  if (mod & KMOD_SHIFT) return Extended(f11_or_f12 ? plain + 2 : 84 + index);
  return Extended(plain);
}

int NavigationScan(SDL_Keycode sym) {
  switch (sym) {
    case SDLK_HOME:
      return scan::kHome;
    case SDLK_UP:
      return scan::kUp;
    case SDLK_PAGEUP:
      return scan::kPgUp;
    case SDLK_LEFT:
      return scan::kLeft;
    case SDLK_RIGHT:
      return scan::kRight;
    case SDLK_END:
      return scan::kEnd;
    case SDLK_DOWN:
      return scan::kDown;
    case SDLK_PAGEDOWN:
      return scan::kPgDn;
    case SDLK_INSERT:
      return scan::kIns;
    case SDLK_DELETE:
      return scan::kDel;
    default:
      return 0;
  }
}

// The keypad without Num Lock: the navigation keys printed on it.
int KeypadNavigationScan(SDL_Keycode sym) {
  switch (sym) {
    case SDLK_KP_7:
      return scan::kHome;
    case SDLK_KP_8:
      return scan::kUp;
    case SDLK_KP_9:
      return scan::kPgUp;
    case SDLK_KP_4:
      return scan::kLeft;
    case SDLK_KP_6:
      return scan::kRight;
    case SDLK_KP_1:
      return scan::kEnd;
    case SDLK_KP_2:
      return scan::kDown;
    case SDLK_KP_3:
      return scan::kPgDn;
    case SDLK_KP_0:
      return scan::kIns;
    case SDLK_KP_PERIOD:
      return scan::kDel;
    default:
      return 0;
  }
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
  static constexpr char kPlain[] = "1234567890-=[]\\;',./`";
  static constexpr char kShifted[] = "!@#$%^&*()_+{}|:\"<>?~";
  const char* at = std::strchr(kPlain, c);
  return at ? kShifted[at - kPlain] : c;
}

}  // namespace

KeyMapping MapKeysym(SDL_Keycode sym, Uint16 mod) {
  if (sym >= SDLK_F1 && sym <= SDLK_F12) return FunctionKey(sym - SDLK_F1, mod);
  if (int s = NavigationScan(sym)) return Extended(s);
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
    int s = KeypadNavigationScan(sym);
    if (s && !(mod & KMOD_NUM)) return Extended(s);
    return Typing(c);
  }
  bool ctrl = mod & KMOD_CTRL;
  if (sym >= 'a' && sym <= 'z') {
    if (ctrl) return Char(sym - 'a' + 1);
    bool upper = ((mod & KMOD_SHIFT) != 0) != ((mod & KMOD_CAPS) != 0);
    return Typing(upper ? sym - 'a' + 'A' : sym);
  }
  if (sym >= 32 && sym <= 126) return Typing((mod & KMOD_SHIFT) ? UsShifted(sym) : sym);
  // A layout's own characters beyond ASCII, dead keys and the like: the text decides.
  if (!(sym & SDLK_SCANCODE_MASK)) return Typing(Cp437FromCodePoint(static_cast<char32_t>(sym)));
  return Char(-1);
}

}  // namespace platform
