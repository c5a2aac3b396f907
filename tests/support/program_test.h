// A pack program run headless in a scratch directory, with a stand-in KZOMENU.EXE beside it
// so that the return to the menu ends the run as a start of the menu.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/headless/headless_backend.h"
#include "platform/machine.h"
#include "tests/support/run.h"

namespace kzo_test {

class ProgramTest : public ::testing::Test {
 protected:
  ScratchDir dir;
  std::unique_ptr<platform::HeadlessBackend> hb;
  std::unique_ptr<platform::Machine> machine;

  explicit ProgramTest(double start_seconds_of_day) {
    WriteProgram(dir, "KZOMENU.EXE");
    StartAt(start_seconds_of_day);
  }

  // A fresh machine whose clock starts at that time of day.
  void StartAt(double seconds_of_day) {
    platform::HeadlessOptions options;
    options.start_seconds = seconds_of_day;
    StartWith(options);
  }
  // A fresh machine on these options (a start date, say).
  void StartWith(const platform::HeadlessOptions& options) {
    StartOn(std::make_unique<platform::HeadlessBackend>(options));
  }
  // A fresh machine on this backend (one that watches the run, say).
  void StartOn(std::unique_ptr<platform::HeadlessBackend> backend) {
    machine.reset();
    hb = std::move(backend);
    machine = std::make_unique<platform::Machine>(*hb);
  }

  platform::Script& script() { return hb->script(); }
  std::string Row(int row) const { return machine->text().ReadRow(row); }
};

}  // namespace kzo_test
