// A headless machine in a scratch directory that holds a KZOMENU.EXE to go back to.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "platform/headless/headless_backend.h"
#include "platform/machine.h"
#include "tests/support/run.h"

namespace flash_test {

class FlashMachine : public ::testing::Test {
 protected:
  kzo_test::ScratchDir dir;
  std::unique_ptr<platform::HeadlessBackend> hb;
  std::unique_ptr<platform::Machine> machine;

  FlashMachine() {
    dir.Write("KZOMENU.EXE", "#!/bin/sh\n");
    std::filesystem::permissions(dir.path() / "KZOMENU.EXE", std::filesystem::perms::owner_all);
    StartAt(12 * 3600 + 7.3);
  }

  void StartAt(double seconds_of_day) {
    platform::HeadlessOptions options;
    options.start_seconds = seconds_of_day;
    machine.reset();
    hb = std::make_unique<platform::HeadlessBackend>(options);
    machine = std::make_unique<platform::Machine>(*hb);
  }

  platform::Script& script() { return hb->script(); }
  std::string Row(int row) const { return machine->text().ReadRow(row); }
  bool Shows(std::string_view text) const { return machine->text().ScreenContains(text); }
};

}  // namespace flash_test
