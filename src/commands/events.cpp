/*
 * Hands each event to one process-wide sink and lets a recorder take that place for a while. The
 * mutex guards only the sink pointer, which is copied or exchanged under it.
 */
#include "commands/events.hpp"

#include <utility>

namespace zl {
namespace {

std::mutex& sink_mutex() {
  static auto* const instance = new std::mutex();
  return *instance;
}

// The installed sink, shared so that an emission in progress keeps the sink
// it started with alive while another thread replaces it.
std::shared_ptr<const EventSink>& installed_sink() {
  static auto* const instance = new std::shared_ptr<const EventSink>();
  return *instance;
}

}  // namespace

void emit_event(std::string_view event_name, std::string payload_json) {
  std::shared_ptr<const EventSink> sink;
  {
    // Released before the call below, so a sink may itself emit or replace the sink without
    // locking this mutex twice.
    std::lock_guard lock(sink_mutex());
    sink = installed_sink();
  }
  if (sink && *sink) (*sink)(event_name, payload_json);
}

EventSink set_event_sink(EventSink sink) {
  auto replacement = std::make_shared<const EventSink>(std::move(sink));
  std::shared_ptr<const EventSink> previous;
  {
    std::lock_guard lock(sink_mutex());
    previous = std::exchange(installed_sink(), std::move(replacement));
  }
  return previous ? *previous : EventSink{};
}

EventRecorder::EventRecorder() : shared_(std::make_shared<Shared>()) {
  // Captures the shared state and not this, as an emission in progress may still call the sink
  // after the recorder is gone.
  previous_ = set_event_sink([shared = shared_](std::string_view name, const std::string& payload) {
    std::lock_guard lock(shared->mutex);
    shared->events.push_back(RecordedEvent{std::string(name), payload});
    shared->recorded.notify_all();
  });
}

// Recorders must go in reverse order: if A is older than B and goes first, B later puts A's sink
// back.
EventRecorder::~EventRecorder() { set_event_sink(std::move(previous_)); }

std::vector<RecordedEvent> EventRecorder::events() const {
  std::lock_guard lock(shared_->mutex);
  return shared_->events;
}

bool EventRecorder::wait_for(std::size_t count, std::chrono::milliseconds timeout) const {
  std::unique_lock lock(shared_->mutex);
  return shared_->recorded.wait_for(lock, timeout, [&] { return shared_->events.size() >= count; });
}

}  // namespace zl
