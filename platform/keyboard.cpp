/*
 * Takes keys from the host into a buffer and hands them to the program singly, as lines or as
 * integers. TakeKey either marks a press for an armed trap or appends it to the buffer; Inkey and
 * TakeBlocking remove from the front. The blocking reads open with BeginBlockingStep, keep an
 * InputWait while they read and call Step only after it is gone, so that their hold on the traps
 * has ended by then. DispatchTraps runs the handlers of the marked presses.
 */
#include "platform/keyboard.h"

#include <cmath>

#include "platform/machine.h"

namespace platform {

namespace {

constexpr char kEnter = 13;
constexpr char kBackspace = 8;
constexpr double kKeyWaitIdle_s = 0.05;

// The trap a scan code belongs to, or -1.
int TrapIndex(int scan_code) {
  switch (scan_code) {
    case scan::kF1:
      return static_cast<int>(TrapKey::kF1);
    case scan::kF2:
      return static_cast<int>(TrapKey::kF2);
    case scan::kF10:
      return static_cast<int>(TrapKey::kF10);
    default:
      return -1;
  }
}

std::string_view TrimBlanks(std::string_view s) {
  size_t first = s.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return s.substr(first, s.find_last_not_of(' ') - first + 1);
}

}  // namespace

// A blocking read: no trap runs and a shown text cursor appears until it ends.
class InputWait {
 public:
  InputWait(Keyboard& keyboard, Text& text) : hold_(keyboard), text_(text) {
    text_.SetWaitingForInput(true);
  }
  // This body runs before hold_ is destroyed, so the cursor is off before traps may run again.
  ~InputWait() { text_.SetWaitingForInput(false); }
  InputWait(const InputWait&) = delete;
  InputWait& operator=(const InputWait&) = delete;

 private:
  Keyboard::TrapHold hold_;
  Text& text_;
};

Keyboard::Keyboard(Machine& machine) : machine_(machine) {}

void Keyboard::TakeKey(const HostKey& key) {
  ++key_downs_;
  if (key.code < 0) return;
  if (key.code == 0) {
    int trap = TrapIndex(key.scan);
    // Tested before the buffer's size, so a trapped key gets through even when the buffer is full.
    if (trap >= 0 && traps_[trap].armed) {
      traps_[trap].pending = true;
      return;
    }
  }
  if (buffer_.size() >= kBufferSize) return;  // a full buffer drops the key
  if (key.code == 0) {
    // The list form keeps the leading zero character, at which a C string would end; F3 becomes 0,
    // 61.
    buffer_.push_back(std::string{'\0', static_cast<char>(key.scan)});
  } else {
    buffer_.push_back(std::string(1, static_cast<char>(key.code)));
  }
}

std::string Keyboard::Inkey() {
  machine_.Poll(PollSource::kKeys, !buffer_.empty());
  if (buffer_.empty()) return {};
  std::string key = std::move(buffer_.front());
  buffer_.pop_front();
  return key;
}

std::string Keyboard::TakeBlocking() {
  while (buffer_.empty()) {
    machine_.PumpEvents();
    if (!buffer_.empty()) break;
    machine_.Idle(kKeyWaitIdle_s);
  }
  std::string key = std::move(buffer_.front());
  buffer_.pop_front();
  return key;
}

std::string Keyboard::WaitKey() {
  machine_.BeginBlockingStep();
  std::string key;
  {
    InputWait wait(*this, machine_.text());
    key = TakeBlocking();
  }
  machine_.Step();
  return key;
}

std::string Keyboard::ReadLine(std::string_view prompt) {
  Text& text = machine_.text();
  text.Print(std::string(prompt) + "? ");
  std::string line;
  for (;;) {
    std::string key = TakeBlocking();
    char c = key[0];
    if (key.size() != 1) continue;  // extended keys have no place in a line
    if (c == kEnter) break;
    if (c == kBackspace) {
      if (line.empty()) continue;
      line.pop_back();
      // The last character sits just before the cursor, or under it when its wrap waits.
      int row = text.Row(), col = text.Column();
      if (!text.wrap_pending()) {
        if (col > 1) {
          --col;
        } else {
          // At column 1 the last character ended the row above, so the step back goes there.
          --row;
          col = Text::kColumns;
        }
      }
      text.Locate(row, col);
      text.Print(" ");
      text.Locate(row, col);
      continue;
    }
    // Without the cast, characters from 128 up would be negative where char is signed and be
    // dropped as controls. A full line still takes Enter and Backspace, handled above.
    if (static_cast<unsigned char>(c) < ' ' || line.size() >= kMaxLine) continue;
    line += c;
    text.Print(key);
  }
  text.NewLine();
  return line;
}

void Keyboard::RedoFromStart() {
  machine_.text().PrintLine("Redo from start");
}

std::string Keyboard::InputLine(std::string_view prompt) {
  machine_.BeginBlockingStep();
  std::string answer;
  {
    InputWait wait(*this, machine_.text());
    for (;;) {
      // ReadLine's temporary dies at the end of this statement, so the trimmed view is copied into
      // answer at once.
      answer = TrimBlanks(ReadLine(prompt));
      if (answer.find(',') == std::string::npos) break;
      RedoFromStart();
    }
  }
  machine_.Step();
  return answer;
}

int16_t Keyboard::InputInteger(std::string_view prompt) {
  machine_.BeginBlockingStep();
  double whole = 0;
  {
    InputWait wait(*this, machine_.text());
    for (;;) {
      std::string answer(TrimBlanks(ReadLine(prompt)));
      double value = 0;
      if (answer.empty() || ParseWholeNumber(answer, value)) {
        whole = std::nearbyint(value);
        // Checked after rounding: in the default rounding mode 32767.5 becomes 32768 and is
        // refused, while -32768.5 becomes -32768 and passes.
        if (whole >= -32768 && whole <= 32767) break;
      }
      RedoFromStart();
    }
  }
  machine_.Step();
  return static_cast<int16_t>(whole);
}

void Keyboard::ArmTrap(TrapKey key, std::function<void()> handler) {
  Trap& trap = traps_[static_cast<int>(key)];
  trap.handler = std::move(handler);
  trap.armed = true;
}

void Keyboard::DisarmTrap(TrapKey key) {
  Trap& trap = traps_[static_cast<int>(key)];
  // The running flag stays as it is, so a handler can disarm its own key; the guard in
  // DispatchTraps clears it.
  trap.armed = false;
  trap.pending = false;
}

void Keyboard::DispatchTraps() {
  if (trap_holds_ > 0) return;
  for (Trap& trap : traps_) {
    if (!trap.armed || !trap.pending || trap.running) continue;
    // Cleared before the call, so a press made while the handler runs is kept for a later round.
    trap.pending = false;
    trap.running = true;
    // The handler may re-arm its own key (replacing the function that runs) or leave by an
    // exception; a copy runs, and the guard clears the running flag either way.
    struct Running {
      Trap& trap;
      ~Running() { trap.running = false; }
    } running{trap};
    std::function<void()> handler = trap.handler;
    if (handler) handler();
  }
}

bool Keyboard::trap_pending() const {
  for (const Trap& trap : traps_)
    if (trap.armed && trap.pending && !trap.running) return true;
  return false;
}

}  // namespace platform
