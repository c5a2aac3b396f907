// Running the flashcard trainer headless: a scratch directory that holds a KZOMENU.EXE to
// go back to, and a scripted user who answers prompts as they come.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "flashcards/kzo_flash.h"
#include "platform/headless/headless_backend.h"
#include "platform/machine.h"
#include "platform/text.h"
#include "tests/support/program_test.h"
#include "tests/support/run.h"

namespace flash_test {

// The headless backend with a look at every poll of the host's events: the pump of every
// clock read, key poll and blocking step, drawing loops' included.
class WatchedBackend : public platform::HeadlessBackend {
 public:
  using PollWatch = std::function<void(std::vector<platform::HostEvent>&)>;
  // `on_poll` runs after the script's events are taken and may add events of its own.
  WatchedBackend(const platform::HeadlessOptions& options, PollWatch on_poll)
      : HeadlessBackend(options), on_poll_(std::move(on_poll)) {}
  void PollEvents(std::vector<platform::HostEvent>& out) override {
    HeadlessBackend::PollEvents(out);
    on_poll_(out);
  }

 private:
  PollWatch on_poll_;
};

// A row as read back: the text and blanks up to column 80.
inline std::string Padded(std::string s) {
  s.resize(80, ' ');
  return s;
}

// Whether pixel (x, y) of a character's 8 x 16 cell belongs to its glyph.
inline bool GlyphBit(unsigned char c, int x, int y) {
  return (platform::Glyph(c)[y] >> (7 - x)) & 1;
}

// A file of CR LF lines.
inline std::string Lines(const std::vector<std::string>& lines) {
  std::string bytes;
  for (const std::string& line : lines) bytes += line + "\r\n";
  return bytes;
}

class FlashMachine : public kzo_test::ProgramTest {
 public:
  // 12:00:07.3 at the start: the title's 3 seconds end at 12:00:10.3.
  static constexpr double kStart_s = 12 * 3600 + 7.3;

  FlashMachine() : ProgramTest(kStart_s) {}

  using ProgramTest::Row;
  using ProgramTest::script;
  // A fresh machine whose backend runs `on_poll` at every poll; before the script is set.
  void WatchPolls(WatchedBackend::PollWatch on_poll) {
    StartOn(std::make_unique<WatchedBackend>(hb->options(), std::move(on_poll)));
  }

  // Row `row` from column `col`, `count` cells.
  std::string Cells(int row, int col, int count) const {
    return machine->text().ReadBack(row, col, count);
  }
  bool Shows(std::string_view text) const { return machine->text().ScreenContains(text); }

  // The program waits for a key or a typed line, the cursor just behind `before` on its row.
  bool Asks(std::string_view before) const {
    const platform::Frame::Cursor& c = machine->screen().frame().cursor();
    const int len = static_cast<int>(before.size());
    return c.visible && c.col > len && Cells(c.row, c.col - len, len) == before;
  }
  bool MenuWaits() const {
    return Asks("") && Row(2).find("ENTER THE NUMBER") != std::string::npos;
  }

  // Once the program asks with `before` behind the cursor: the line typed and Enter.
  void Answer(std::string_view before, std::string_view line) {
    const std::string prompt(before);
    script().When([this, prompt] { return Asks(prompt); }).Line(line);
  }
  // Once the main menu waits: the key.
  void Choose(char key) {
    script().When([this] { return MenuWaits(); }).Key(key);
  }
  void PressF10() { script().Extended(platform::scan::kF10); }
  // Once the main menu waits again: 9, back to the menu program.
  void LeaveFromTheMenu() { Choose('9'); }
  // Runs on to the main menu's 9, which starts the menu program.
  void RunToTheMenu() {
    LeaveFromTheMenu();
    const platform::RunResult r = RunFlash();
    EXPECT_EQ(r.outcome, platform::RunResult::Outcome::kStarted) << r.message;
  }
  // The 30 rows of the screen.
  std::vector<std::string> ScreenRows() const {
    std::vector<std::string> rows;
    for (int row = 1; row <= platform::Text::kRows; ++row) rows.push_back(Row(row));
    return rows;
  }

  platform::RunResult RunFlash() { return kzo_test::Run(*machine, KzoFlashMain); }

  // From (row, col), the top `pixel_rows` of each cell show `text` in `colour` on attribute 0
  // (the rows below may have been drawn over).
  bool CellsShow(int row, int col, std::string_view text, int colour, int pixel_rows = 16) const {
    const platform::Frame& f = machine->screen().frame();
    for (size_t i = 0; i < text.size(); ++i)
      for (int y = 0; y < pixel_rows; ++y)
        for (int x = 0; x < 8; ++x) {
          const int shown = f.At(8 * (col - 1 + static_cast<int>(i)) + x, 16 * (row - 1) + y);
          if (shown != (GlyphBit(static_cast<unsigned char>(text[i]), x, y) ? colour : 0))
            return false;
        }
    return true;
  }

  // The colours other than attribute 0 in a text cell.
  std::vector<int> CellColours(int row, int col) const {
    std::vector<int> colours;
    const platform::Frame& f = machine->screen().frame();
    for (int y = 16 * (row - 1); y < 16 * row; ++y)
      for (int x = 8 * (col - 1); x < 8 * col; ++x) {
        const int a = f.At(x, y);
        if (a != 0 && std::find(colours.begin(), colours.end(), a) == colours.end())
          colours.push_back(a);
      }
    return colours;
  }
};

}  // namespace flash_test
