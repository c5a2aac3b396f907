// A headless backend that test code watches at every look at the host's events: after the
// script's events, inside drawing loops too (where scripted conditions never look). A watcher
// may add events of its own, a key press at the very step it waits for, say.
#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "platform/headless/headless_backend.h"

namespace kzo_test {

class WatchedBackend : public platform::HeadlessBackend {
 public:
  using Watcher = std::function<void(std::vector<platform::HostEvent>&)>;

  explicit WatchedBackend(const platform::HeadlessOptions& options = {})
      : HeadlessBackend(options) {}

  // Watchers run in the order they were added.
  void Watch(Watcher watcher) { watchers_.push_back(std::move(watcher)); }

  void PollEvents(std::vector<platform::HostEvent>& out) override {
    HeadlessBackend::PollEvents(out);
    for (Watcher& w : watchers_) w(out);
  }

 private:
  std::vector<Watcher> watchers_;
};

// A key going down, as the host reports it.
inline platform::HostEvent KeyDown(platform::HostKey key) {
  platform::HostEvent e;
  e.kind = platform::HostEvent::Kind::kKeyDown;
  e.key = key;
  return e;
}

}  // namespace kzo_test
