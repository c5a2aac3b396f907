// A program test's headless machine, in a scratch directory that holds a KZOMENU.EXE for the
// way back to the menu.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "platform/headless/headless_backend.h"
#include "platform/machine.h"
#include "tests/support/run.h"

namespace kzo_test {

class ProgramMachine : public ::testing::Test {
 protected:
  ScratchDir dir;
  std::unique_ptr<platform::HeadlessBackend> hb;
  std::unique_ptr<platform::Machine> machine;

  ProgramMachine() {
    dir.Write("KZOMENU.EXE", "#!/bin/sh\n");
    std::filesystem::permissions(dir.path() / "KZOMENU.EXE", std::filesystem::perms::owner_all);
    Start({});
  }

  // A fresh machine on a backend with these options.
  void Start(const platform::HeadlessOptions& options) {
    machine.reset();
    hb = std::make_unique<platform::HeadlessBackend>(options);
    machine = std::make_unique<platform::Machine>(*hb);
  }

  platform::Script& script() { return hb->script(); }
  const platform::Frame& frame() const { return machine->screen().frame(); }
};

}  // namespace kzo_test
