#pragma once
// A recording event sink for tests: while it lives, every emitted event is
// kept in emission order.

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "core/events.hpp"

namespace zl::test {

struct RecordedEvent {
  std::string name;
  std::string payload_json;
  bool operator==(const RecordedEvent&) const = default;
};

// Records every event while it lives (it installs itself as the sink and puts
// the previous sink back when it goes).
class EventRecorder {
 public:
  EventRecorder();
  ~EventRecorder();
  EventRecorder(const EventRecorder&) = delete;
  EventRecorder& operator=(const EventRecorder&) = delete;

  // A copy of the events recorded so far, in emission order.
  std::vector<RecordedEvent> events() const;

  // Waits until at least `count` events are recorded or `timeout` passed;
  // answers whether they were.
  bool wait_for(std::size_t count, std::chrono::milliseconds timeout) const;

 private:
  struct Shared {
    mutable std::mutex mutex;
    mutable std::condition_variable recorded;
    std::vector<RecordedEvent> events;
  };
  std::shared_ptr<Shared> shared_;
  core::EventSink previous_;
};

}  // namespace zl::test
