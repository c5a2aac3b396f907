// The window backend without a real display: SDL's dummy video driver, events pushed into
// SDL's queue, children run for real.
#include <SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <thread>
#include <utility>

#include "platform/frame.h"
#include "platform/keyboard.h"
#include "platform/sdl/cp437.h"
#include "platform/sdl/sdl_backend.h"
#include "platform/sdl/sdl_keys.h"
#include "platform/sdl/sdl_main.h"
#include "platform/sdl/window_fit.h"
#include "tests/support/run.h"

namespace {

using platform::HostEvent;
using platform::MouseButton;
using Kind = platform::HostEvent::Kind;

TEST(WindowFitTest, TheFrameTakesTheLargestWholeFactorAndSitsCentred) {
  // The scale is the largest whole factor that fits both ways, but at least 1, and the offset is
  // half of what is left over. 2560x1440 has room for 4 across but 3 down, so x = (2560 - 3 * 640)
  // / 2 = 320. At 600x400 the offsets turn negative: (600 - 640) / 2 = -20.
  struct Case {
    int width, height, x, y, scale;
  } cases[] = {
      {640, 480, 0, 0, 1},     {800, 600, 80, 60, 1},   {1279, 959, 319, 239, 1},
      {1280, 960, 0, 0, 2},    {1300, 1000, 10, 20, 2}, {1920, 1080, 320, 60, 2},
      {2560, 1440, 320, 0, 3}, {600, 400, -20, -40, 1},
  };
  for (const Case& c : cases) {
    platform::FrameViewport v = platform::FitFrame(c.width, c.height);
    EXPECT_EQ(v.x, c.x) << c.width << "x" << c.height;
    EXPECT_EQ(v.y, c.y) << c.width << "x" << c.height;
    EXPECT_EQ(v.scale, c.scale) << c.width << "x" << c.height;
  }
}

TEST(WindowFitTest, WindowPixelsMapOntoTheFrameAndTheBorderToItsEdge) {
  // The offset comes off first, then the scale divides, rounding down, and the result is held to
  // 0..639 and 0..479. In 1300x1000 (offset 10, 20, scale 2), 611 and 612 give 300 and 301. In
  // 800x600 the border point 0, 599 gives row 539, held to 479.
  struct Case {
    int width, height, wx, wy, fx, fy;
  } cases[] = {
      {800, 600, 80, 60, 0, 0},         {800, 600, 79, 59, 0, 0},
      {800, 600, 0, 599, 0, 479},       {800, 600, 719, 539, 639, 479},
      {800, 600, 720, 540, 639, 479},   {800, 600, 400, 300, 320, 240},
      {1300, 1000, 611, 821, 300, 400}, {1300, 1000, 612, 822, 301, 401},
  };
  for (const Case& c : cases) {
    // Neither value is a possible result, so an output left unwritten fails the check.
    int fx = -1, fy = -1;
    platform::WindowToFrame(platform::FitFrame(c.width, c.height), c.wx, c.wy, fx, fy);
    EXPECT_EQ(fx, c.fx) << c.wx << "," << c.wy << " in " << c.width << "x" << c.height;
    EXPECT_EQ(fy, c.fy) << c.wx << "," << c.wy << " in " << c.width << "x" << c.height;
  }
}

TEST(WindowFitTest, AFramePixelWarpedToTheWindowMapsBackToItself) {
  for (int scale = 1; scale <= 3; ++scale) {
    // The extra 37 and 12 pixels are too few for another factor, so FitFrame returns this scale
    // with a border that does not split evenly across.
    platform::FrameViewport v = platform::FitFrame(640 * scale + 37, 480 * scale + 12);
    for (int fx = 0; fx < 640; ++fx) {
      int wx = 0, wy = 0, bx = 0, by = 0;
      // Taking y as fx % 480 visits all 640 columns and all 480 rows in a single pass.
      platform::FrameToWindow(v, fx, fx % 480, wx, wy);
      platform::WindowToFrame(v, wx, wy, bx, by);
      ASSERT_EQ(bx, fx);
      ASSERT_EQ(by, fx % 480);
    }
  }
}

// A code of 0 marks an extended key known by its scan code, and -1 a key that gives no character.
// may_type marks keys whose character may still come as a text event, which the backend waits for.
// Return, Tab and Ctrl with a letter have their code already, so they are not held back.
TEST(SdlKeysTest, KeysMapToThePcCharactersAndScanCodes) {
  // Function keys count up from a base for each modifier: F1 is 59 plain, 84 with Shift, 94 with
  // Ctrl and 104 with Alt, so Shift+F10 is 84 + 9 = 93. F11 and F12 lie outside these runs, from
  // 133 on. Caps Lock and Shift together cancel out, and the keypad's 8 is the Up arrow unless Num
  // Lock is on.
  struct Case {
    SDL_Keycode sym;
    Uint16 mod;
    int code, scan;
    bool may_type;
  } cases[] = {
      {SDLK_F1, 0, 0, 59, false},
      {SDLK_F10, 0, 0, 68, false},
      {SDLK_F11, 0, 0, 133, false},
      {SDLK_F12, 0, 0, 134, false},
      {SDLK_F10, KMOD_LSHIFT, 0, 93, false},
      {SDLK_F1, KMOD_RCTRL, 0, 94, false},
      {SDLK_F2, KMOD_LALT, 0, 105, false},
      {SDLK_F12, KMOD_LSHIFT, 0, 136, false},
      {SDLK_F11, KMOD_LCTRL, 0, 137, false},
      {SDLK_F12, KMOD_LALT, 0, 140, false},
      {SDLK_HOME, 0, 0, 71, false},
      {SDLK_UP, 0, 0, 72, false},
      {SDLK_PAGEUP, 0, 0, 73, false},
      {SDLK_LEFT, 0, 0, 75, false},
      {SDLK_RIGHT, 0, 0, 77, false},
      {SDLK_END, 0, 0, 79, false},
      {SDLK_DOWN, 0, 0, 80, false},
      {SDLK_PAGEDOWN, 0, 0, 81, false},
      {SDLK_INSERT, 0, 0, 82, false},
      {SDLK_DELETE, 0, 0, 83, false},
      {SDLK_KP_8, 0, 0, 72, false},
      {SDLK_KP_PERIOD, 0, 0, 83, false},
      {SDLK_KP_8, KMOD_NUM, '8', 0, true},
      {SDLK_KP_PLUS, 0, '+', 0, true},
      {SDLK_RETURN, 0, 13, 0, false},
      {SDLK_KP_ENTER, 0, 13, 0, false},
      {SDLK_BACKSPACE, 0, 8, 0, false},
      {SDLK_TAB, 0, 9, 0, false},
      {SDLK_ESCAPE, 0, 27, 0, false},
      {SDLK_a, KMOD_LCTRL, 1, 0, false},
      {SDLK_z, KMOD_RCTRL, 26, 0, false},
      {SDLK_a, 0, 'a', 0, true},
      {SDLK_a, KMOD_LSHIFT, 'A', 0, true},
      {SDLK_a, KMOD_CAPS, 'A', 0, true},
      {SDLK_a, KMOD_CAPS | KMOD_RSHIFT, 'a', 0, true},
      {SDLK_1, KMOD_LSHIFT, '!', 0, true},
      {SDLK_SLASH, KMOD_LSHIFT, '?', 0, true},
      {SDLK_SPACE, 0, ' ', 0, true},
      {SDLK_LSHIFT, KMOD_LSHIFT, -1, 0, false},
      {SDLK_RCTRL, 0, -1, 0, false},
      {SDLK_LALT, 0, -1, 0, false},
      {SDLK_CAPSLOCK, 0, -1, 0, false},
      {SDLK_NUMLOCKCLEAR, 0, -1, 0, false},
      {SDLK_PRINTSCREEN, 0, -1, 0, false},
  };
  for (const Case& c : cases) {
    platform::KeyMapping m = platform::MapKeysym(c.sym, c.mod);
    EXPECT_EQ(m.key.code, c.code) << SDL_GetKeyName(c.sym) << " mod " << c.mod;
    EXPECT_EQ(m.key.scan, c.scan) << SDL_GetKeyName(c.sym) << " mod " << c.mod;
    EXPECT_EQ(m.may_type, c.may_type) << SDL_GetKeyName(c.sym) << " mod " << c.mod;
  }
}

// A character that the code page lacks, or a malformed byte, gives one -1, and decoding goes on at
// the next character, so a bad byte does not swallow the "a" after it. Those literals are split in
// two because an "a" directly behind \xFF would be read as another hex digit.
TEST(Cp437Test, TypedTextBecomesCodePageCharacters) {
  struct Case {
    const char* utf8;
    std::vector<int> codes;
  } cases[] = {
      {"a", {97}},
      {"~ ", {126, 32}},
      {"\xC3\x87", {128}},         // C cedilla
      {"\xC3\xA9", {130}},         // e acute
      {"\xC3\xBF", {152}},         // y diaeresis
      {"\xC3\x9F", {225}},         // sharp s
      {"\xCE\xB2", {225}},         // beta, the same glyph
      {"\xE2\x96\x91", {176}},     // light shade
      {"\xE2\x96\xA0", {254}},     // black square
      {"\xC2\xA0", {255}},         // no-break space
      {"\xE2\x82\xAC", {-1}},      // the euro sign is not in the code page
      {"\xF0\x9F\x98\x80", {-1}},  // nor is an emoji
      {"\xFF"
       "a",
       {-1, 97}},  // a stray byte
      {"\xC3"
       "a",
       {-1, 97}},  // a cut sequence
      {"\xC3", {-1}},
  };
  for (const Case& c : cases) EXPECT_EQ(platform::Cp437FromUtf8(c.utf8), c.codes) << c.utf8;
  // Printable ASCII maps to itself. The range stops at 126 because 0x7F, like the line feed, is
  // refused as a control character.
  for (char32_t cp = 32; cp <= 126; ++cp) EXPECT_EQ(platform::Cp437FromCodePoint(cp), int(cp));
  EXPECT_EQ(platform::Cp437FromCodePoint(0x7F), -1);
  EXPECT_EQ(platform::Cp437FromCodePoint(0x0A), -1);
}

// The text is x,y,width,height. A missing number, trailing characters or a size below 640x480
// rejects the whole of it, while a negative position is valid, as for a window partly off the
// screen's left edge.
TEST(WindowPlaceTest, OnlyAWholePlaceOfAtLeastOneFrameIsTaken) {
  EXPECT_EQ(platform::ParseWindowPlace(nullptr), std::nullopt);
  EXPECT_EQ(platform::ParseWindowPlace(""), std::nullopt);
  EXPECT_EQ(platform::ParseWindowPlace("10,20,640"), std::nullopt);
  EXPECT_EQ(platform::ParseWindowPlace("10,20,640,480x"), std::nullopt);
  EXPECT_EQ(platform::ParseWindowPlace("10,20,320,240"), std::nullopt);
  auto p = platform::ParseWindowPlace("-5,20,1280,960");
  // An assertion, because the lines below dereference p.
  ASSERT_TRUE(p);
  EXPECT_EQ(p->x, -5);
  EXPECT_EQ(p->y, 20);
  EXPECT_EQ(p->width, 1280);
  EXPECT_EQ(p->height, 960);
  EXPECT_EQ(platform::FormatWindowPlace(*p), "-5,20,1280,960");
}

// Opens a fresh backend on SDL's dummy drivers for each test. The Push helpers put raw SDL events
// into SDL's own queue, and Drain returns what the backend makes of them, so a test covers the
// translation without a real keyboard, mouse or display.
class SdlBackendTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The drivers must be named before Open, since SDL reads these variables when it starts its
    // video and audio.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    // TheWindowsPlaceIsHandedDown leaves this variable set in the process, and a place left over
    // from it must not shape this window.
    unsetenv(platform::kWindowVariable);
    std::string error;
    backend_ = platform::SdlBackend::Open("TEST", error);
    ASSERT_TRUE(backend_) << error;
    // SDL numbers windows from 1 once video has started, so this finds the backend's window as
    // long as it is the first one opened.
    window_ = SDL_GetWindowFromID(1);
    // Opening a window may queue events of its own; dropping them lets the tests count exactly
    // what they push.
    Drain();
  }

  // An empty result does not mean that nothing is pending: a key still waiting for its text is
  // held inside the backend and comes out of a later call.
  std::vector<HostEvent> Drain() {
    std::vector<HostEvent> out;
    backend_->PollEvents(out);
    return out;
  }

  // SDL copies the event into its queue, so the local one may go out of scope. No text event
  // follows by itself; a test that wants one adds PushText.
  static void PushKey(SDL_Keycode sym, Uint16 mod = 0) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.state = SDL_PRESSED;
    e.key.keysym.sym = sym;
    e.key.keysym.mod = mod;
    SDL_PushEvent(&e);
  }

  static void PushText(const char* utf8) {
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    // The event holds its text in a small fixed array; a longer string would be cut to fit and
    // still be terminated.
    SDL_strlcpy(e.text.text, utf8, sizeof(e.text.text));
    SDL_PushEvent(&e);
  }

  void PushWindowEvent(Uint8 which) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = which;
    e.window.windowID = SDL_GetWindowID(window_);
    SDL_PushEvent(&e);
  }

  static void PushButton(Uint32 type, Uint8 button, int x, int y) {
    SDL_Event e{};
    e.type = type;
    e.button.button = button;
    e.button.x = x;
    e.button.y = y;
    SDL_PushEvent(&e);
  }

  std::unique_ptr<platform::SdlBackend> backend_;
  // Borrowed: the window belongs to backend_ and must not be destroyed here.
  SDL_Window* window_ = nullptr;
};

TEST_F(SdlBackendTest, TheWindowHasTheProgramsNameAndTheFrameAtAWholeScale) {
  ASSERT_NE(window_, nullptr);
  EXPECT_STREQ(SDL_GetWindowTitle(window_), "TEST");
  int w = 0, h = 0;
  SDL_GetWindowSize(window_, &w, &h);
  SDL_Rect usable{};
  SDL_GetDisplayUsableBounds(0, &usable);
  // The expected scale is worked out from the display's usable area, so the test does not depend
  // on the size the dummy driver reports.
  int scale = platform::WholeScale(usable.w, usable.h);
  EXPECT_EQ(w, 640 * scale);
  EXPECT_EQ(h, 480 * scale);
  EXPECT_TRUE(SDL_GetWindowFlags(window_) & SDL_WINDOW_RESIZABLE);
  // SDL_QUERY asks for the cursor's state without changing it.
  EXPECT_EQ(SDL_ShowCursor(SDL_QUERY), SDL_DISABLE);
}

// Seven pushed events make five keys. A text event replaces the character guessed from the key
// before it: the plain e becomes 130, e acute. F10 and Return need no text, and Shift alone still
// counts as a key, with code -1.
TEST_F(SdlBackendTest, AKeyAndItsTextAreOneKeyWithTheTypedCharacter) {
  PushKey(SDLK_a, KMOD_LSHIFT);
  PushText("A");
  PushKey(SDLK_e);
  PushText("\xC3\xA9");
  PushKey(SDLK_F10);
  PushKey(SDLK_LSHIFT, KMOD_LSHIFT);
  PushKey(SDLK_RETURN);
  std::vector<HostEvent> events = Drain();
  struct Key {
    int code, scan;
  } want[] = {{'A', 0}, {130, 0}, {0, 68}, {-1, 0}, {13, 0}};
  // Must stop the test on a mismatch, because the loop indexes want by the number of events.
  ASSERT_EQ(events.size(), std::size(want));
  for (size_t i = 0; i < events.size(); ++i) {
    EXPECT_EQ(events[i].kind, Kind::kKeyDown);
    EXPECT_EQ(events[i].key.code, want[i].code) << i;
    EXPECT_EQ(events[i].key.scan, want[i].scan) << i;
  }
}

TEST_F(SdlBackendTest, AKeyWhoseTextComesLateOrNeverIsStillOneKey) {
  PushKey(SDLK_x);
  EXPECT_TRUE(Drain().empty());  // waiting for its text
  PushText("x");
  std::vector<HostEvent> late = Drain();
  ASSERT_EQ(late.size(), 1u);
  EXPECT_EQ(late[0].key.code, 'x');

  PushKey(SDLK_x, KMOD_LSHIFT);
  EXPECT_TRUE(Drain().empty());
  // Longer than the backend waits for a text event. After that the key goes out with the character
  // of its own mapping, here X because Shift was down.
  std::this_thread::sleep_for(std::chrono::milliseconds(60));
  std::vector<HostEvent> none = Drain();
  ASSERT_EQ(none.size(), 1u);
  EXPECT_EQ(none[0].key.code, 'X');

  PushText("ab");  // composed text without a key of its own
  std::vector<HostEvent> composed = Drain();
  // With no key waiting, each character of the text becomes a key of its own.
  ASSERT_EQ(composed.size(), 2u);
  EXPECT_EQ(composed[0].key.code, 'a');
  EXPECT_EQ(composed[1].key.code, 'b');
}

// A press at a new place gives a pointer move first and then the button, so the position is known
// before the click. The release at the same place adds just the button, and the extra button X1
// gives nothing, not even a move to 1, 1: 2 + 1 + 2 + 0 = 5 events. The coordinates assume a
// window at scale 1; at scale 2 the press at 100 would arrive as 50.
TEST_F(SdlBackendTest, PointerAndButtonsComeOnTheFrameGrid) {
  PushButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 100, 50);
  PushButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT, 100, 50);
  PushButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_MIDDLE, 700, 500);
  PushButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_X1, 1, 1);
  std::vector<HostEvent> events = Drain();
  ASSERT_EQ(events.size(), 5u);
  EXPECT_EQ(events[0].kind, Kind::kPointerMove);
  EXPECT_EQ(events[0].x, 100);
  EXPECT_EQ(events[0].y, 50);
  EXPECT_EQ(events[1].kind, Kind::kButtonDown);
  EXPECT_EQ(events[1].button, MouseButton::kRight);
  EXPECT_EQ(events[2].kind, Kind::kButtonUp);
  EXPECT_EQ(events[3].kind, Kind::kPointerMove);
  // 700, 500 lies outside the frame and is held to its last pixel.
  EXPECT_EQ(events[3].x, 639);
  EXPECT_EQ(events[3].y, 479);
  EXPECT_EQ(events[4].button, MouseButton::kMiddle);
}

// Closing the window and SDL's own quit event both become kQuit, and the order of the queue is
// kept.
TEST_F(SdlBackendTest, ClosingTheWindowEndsAndExposingItPresentsAgain) {
  PushWindowEvent(SDL_WINDOWEVENT_EXPOSED);
  PushWindowEvent(SDL_WINDOWEVENT_CLOSE);
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  SDL_PushEvent(&quit);
  std::vector<HostEvent> events = Drain();
  ASSERT_EQ(events.size(), 3u);
  EXPECT_EQ(events[0].kind, Kind::kExpose);
  EXPECT_EQ(events[1].kind, Kind::kQuit);
  EXPECT_EQ(events[2].kind, Kind::kQuit);
}

TEST_F(SdlBackendTest, IdleWaitsAboutItsTime) {
  for (double wait_s : {0.001, 0.03}) {
    double t0 = backend_->MonotonicSeconds();
    backend_->Idle(wait_s);
    double waited = backend_->MonotonicSeconds() - t0;
    // The lower bound allows for timer rounding and the upper one for a busy machine: a wait of
    // 0.03 s may take from 0.027 s to just under 0.23 s.
    EXPECT_GE(waited, wait_s * 0.9);
    EXPECT_LT(waited, wait_s + 0.2);
  }
}

TEST_F(SdlBackendTest, AnErrorReportStaysUntilAKey) {
  double t0 = backend_->MonotonicSeconds();
  // The argument is the longest time to hold. With no key pushed the call must last that long.
  backend_->HoldUntilKey(0.1);
  EXPECT_GE(backend_->MonotonicSeconds() - t0, 0.1);
  // Shift gives no character, yet it must end the hold: the 30 s below would otherwise run out in
  // full.
  PushKey(SDLK_LSHIFT);
  t0 = backend_->MonotonicSeconds();
  backend_->HoldUntilKey(30);
  EXPECT_LT(backend_->MonotonicSeconds() - t0, 1.0);
}

TEST_F(SdlBackendTest, LocalTimeIsTheHostsTimeOfDayAndDate) {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  platform::TimeOfDay t = backend_->LocalTime();
  double want = local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec;
  // Not at the stroke of midnight, where the two reads may fall on either side.
  if (want > 2 && want < 86398) {
    // The wanted time is cut to whole seconds and read slightly earlier, so the backend may be up
    // to about a second ahead.
    EXPECT_NEAR(t.seconds, want, 1.5);
    EXPECT_EQ(t.year, local.tm_year + 1900);
    EXPECT_EQ(t.month, local.tm_mon + 1);
    EXPECT_EQ(t.day, local.tm_mday);
  }
}

TEST_F(SdlBackendTest, AChildRunsWithAnArgumentVectorAndHandsBackItsStatus) {
  EXPECT_EQ(backend_->RunChild({"/bin/sh", "-c", "exit 3"}), 3);
  // A child ended by a signal reports 128 plus the signal's number, as shells do; SIGTERM is 15,
  // which makes 143.
  EXPECT_EQ(backend_->RunChild({"/bin/sh", "-c", "kill -TERM $$"}), 128 + 15);
  // The child inherits the window's place, to open its own window there.
  EXPECT_EQ(backend_->RunChild({"/bin/sh", "-c", "test -n \"$KZO_WINDOW\""}), 0);
  // No shell reads the words: a semicolon is only a character of the argument.
  EXPECT_EQ(backend_->RunChild({"/bin/sh", "-c", "test \"$1\" = '; exit 5'", "sh", "; exit 5"}), 0);
  // -1 stands for a child that could not be started, be it a missing program or an empty argument
  // vector. It lies outside the 0 to 255 of real exit statuses.
  EXPECT_EQ(backend_->RunChild({"/nonexistent/program"}), -1);
  EXPECT_EQ(backend_->RunChild({}), -1);
  // Checked after the failed starts too, so those must also leave the window visible.
  EXPECT_TRUE(SDL_GetWindowFlags(window_) & SDL_WINDOW_SHOWN);
  // Shown again, the window presents its frame anew.
  std::vector<HostEvent> events = Drain();
  ASSERT_FALSE(events.empty());
  EXPECT_EQ(events[0].kind, Kind::kExpose);
}

TEST_F(SdlBackendTest, TheWindowsPlaceIsHandedDown) {
  backend_->HandDownPlace();
  // An unset variable gives a null pointer, which ParseWindowPlace turns into nullopt, so the
  // assertion below catches it.
  auto place = platform::ParseWindowPlace(std::getenv(platform::kWindowVariable));
  ASSERT_TRUE(place);
  int w = 0, h = 0;
  SDL_GetWindowSize(window_, &w, &h);
  EXPECT_EQ(place->width, w);
  EXPECT_EQ(place->height, h);
}

// Programs leave by throwing, and RunWithSdl turns the exception into the process status:
// ProgramEnd{7} returns 7, while a ProgramStart whose file cannot be run returns 1 with a message.
TEST(SdlMainTest, AProgramsEndGivesItsStatusAndAStartThatFailsSaysSo) {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  EXPECT_EQ(
      platform::RunWithSdl("KZOTEST", [](platform::Machine&) { throw platform::ProgramEnd{7}; }),
      7);
  testing::internal::CaptureStderr();
  int status = platform::RunWithSdl("KZOTEST", [](platform::Machine&) {
    throw platform::ProgramStart{"/nonexistent/KZOSEA.EXE"};
  });
  std::string err = testing::internal::GetCapturedStderr();
  EXPECT_EQ(status, 1);
  // rfind with position 0 can match just at the start, so this tests for a prefix; the newline
  // count below then holds the report to a single line.
  EXPECT_EQ(err.rfind("KZOTEST: cannot start /nonexistent/KZOSEA.EXE", 0), 0u) << err;
  EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
}

TEST(SdlMainTest, WithoutADisplayOneLineOnStderrAndStatusOne) {
  // Naming a real driver with no display to reach makes SDL's own start fail. The setting outlasts
  // this test, so tests that need another driver set or clear it themselves.
  setenv("SDL_VIDEODRIVER", "x11", 1);
  unsetenv("DISPLAY");
  unsetenv("WAYLAND_DISPLAY");
  testing::internal::CaptureStderr();
  int status = platform::RunWithSdl("KZOTEST", [](platform::Machine&) {});
  std::string err = testing::internal::GetCapturedStderr();
  EXPECT_EQ(status, 1);
  EXPECT_EQ(err.rfind("KZOTEST: cannot open a window", 0), 0u) << err;
  EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
}

// A real driver is accepted whatever was requested. One that shows nothing needs its whole name in
// the comma-separated request, in either case: "x11,DUMMY" names dummy, "dumm" does not. A null
// request means that the variable is unset.
TEST(SdlMainTest, TheDriversThatShowNothingAreTakenOnlyWhenNamed) {
  struct Case {
    const char* driver;
    const char* requested;
    bool accepted;
  };
  const Case cases[] = {
      {"x11", nullptr, true},           {"wayland", "", true},        {"offscreen", nullptr, false},
      {"dummy", nullptr, false},        {"offscreen", "x11", false},  {"dummy", "dumm", false},
      {"offscreen", "offscreen", true}, {"dummy", "x11,DUMMY", true}, {"dummy", "dummy,", true}};
  for (const Case& c : cases)
    EXPECT_EQ(platform::VideoDriverAccepted(c.driver, c.requested), c.accepted)
        << c.driver << " / " << (c.requested ? c.requested : "(unset)");
}

// SDL left to choose its driver: without a display it would fall back to one that shows
// nothing, and the program would run unseen for ever.
TEST(SdlMainTest, WithoutADisplayAndNoDriverNamedTheProgramDoesNotRun) {
  // A session's own runtime directory, so that the Wayland client library finds no server
  // without a line of its own.
  kzo_test::ScratchDir runtime;
  setenv("XDG_RUNTIME_DIR", runtime.path().c_str(), 1);
  unsetenv("SDL_VIDEODRIVER");
  unsetenv("WAYLAND_DISPLAY");
  // Three ways to have no display: none named, a local number expected to have no server, and a
  // host under .invalid, a domain reserved so that it does not resolve. The cast gives the list a
  // single element type.
  for (const char* display : {static_cast<const char*>(nullptr), ":999", "nohost.invalid:0"}) {
    if (display)
      setenv("DISPLAY", display, 1);
    else
      unsetenv("DISPLAY");
    bool ran = false;
    // A static can be used by a lambda without captures, which therefore still converts to a plain
    // function pointer. It has to be aimed at the current round's flag each time, as the previous
    // one is gone.
    static bool* ran_at = nullptr;
    ran_at = &ran;
    testing::internal::CaptureStderr();
    int status = platform::RunWithSdl("KZOTEST", [](platform::Machine&) { *ran_at = true; });
    std::string err = testing::internal::GetCapturedStderr();
    const char* shown = display ? display : "(unset)";
    EXPECT_EQ(status, 1) << shown;
    EXPECT_FALSE(ran) << shown;
    EXPECT_EQ(err.rfind("KZOTEST: cannot open a window: no display", 0), 0u)
        << shown << ": " << err;
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << shown << ": " << err;
  }
}

}  // namespace

// A window manager may make a window smaller than its minimum: the frame is then cropped
// around its centre, and nothing is drawn past the window's own pixels.
TEST_F(SdlBackendTest, AWindowSmallerThanTheFrameShowsItsMiddleCropped) {
  // A second window beside the fixture's, whose backend has already started SDL's video.
  SDL_Window* small = SDL_CreateWindow("SMALL", 0, 0, 320, 200, 0);
  ASSERT_NE(small, nullptr) << SDL_GetError();
  std::string error;
  std::unique_ptr<platform::WindowOutput> output = platform::WindowOutput::Open(small, error);
  ASSERT_TRUE(output) << error;
  platform::Frame frame;
  // At scale 1 the frame's offset is (320 - 640) / 2 = -160 across and (200 - 480) / 2 = -140
  // down. Frame pixel 160, 140 therefore lands on the window's first pixel and 479, 339 on its
  // last, 319, 199. Pixel 159, 139 would fall at -1, -1 and must not be drawn.
  for (auto [x, y] : {std::pair{160, 140}, std::pair{479, 339}, std::pair{159, 139}})
    frame.pixels()[y * platform::Frame::kWidth + x] = 15;
  output->Show(frame);
  // The surface belongs to the window and is not freed here.
  SDL_Surface* surface = SDL_GetWindowSurface(small);
  ASSERT_NE(surface, nullptr);
  ASSERT_EQ(surface->w, 320);
  ASSERT_EQ(surface->h, 200);
  // Reads one pixel in whatever format the surface has: rows are pitch bytes apart, which can be
  // more than the width needs, and SDL_GetRGB converts the raw value to 8-bit colours.
  auto white = [&](int x, int y) {
    Uint32 pixel = 0;
    std::memcpy(&pixel,
                static_cast<uint8_t*>(surface->pixels) + y * surface->pitch +
                    x * surface->format->BytesPerPixel,
                surface->format->BytesPerPixel);
    Uint8 r = 0, g = 0, b = 0;
    SDL_GetRGB(pixel, surface->format, &r, &g, &b);
    return r == 255 && g == 255 && b == 255;
  };
  EXPECT_TRUE(white(0, 0));
  EXPECT_TRUE(white(319, 199));
  // Shows frame pixel 161, 141, which was not set; a shifted or enlarged picture could turn it
  // white.
  EXPECT_FALSE(white(1, 1));
  // The output draws into the window, so it has to go before the window does.
  output.reset();
  SDL_DestroyWindow(small);
}
