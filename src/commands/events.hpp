#pragma once
// Events from the core to the page. emit_event hands one event to the
// installed sink, which delivers it to every window; the shell installs its
// sink at start-up, the harness and tests install their own. With no sink
// installed an event is dropped, as a refused emission is. Every function is
// safe from any thread; the sink is called without any lock held.

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace zl {

// Receives each event: its name ("zolvex://install-progress") and its payload
// as JSON text. Called on the emitting thread.
using EventSink = std::function<void(std::string_view event_name, const std::string& payload_json)>;

// Sends one event to every window. Never fails: a refused emission is dropped.
void emit_event(std::string_view event_name, std::string payload_json);

// Installs the sink that emit_event uses from now on (an empty one drops
// events) and answers the one it replaces.
EventSink set_event_sink(EventSink sink);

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
  EventSink previous_;
};

}  // namespace zl
