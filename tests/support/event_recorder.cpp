/*
 * Installs a sink that appends each emitted event under a mutex and wakes waiters, so tests can
 * copy the list or block until it is long enough.
 */
#include "support/event_recorder.hpp"

#include <utility>

namespace zl::test {

EventRecorder::EventRecorder() : shared_(std::make_shared<Shared>()) {
  // The sink co-owns the state, so a call outlasting the recorder still has valid storage.
  previous_ =
      core::set_event_sink([shared = shared_](std::string_view name, const std::string& payload) {
        std::lock_guard lock(shared->mutex);
        shared->events.push_back(RecordedEvent{std::string(name), payload});
        shared->recorded.notify_all();
      });
}

EventRecorder::~EventRecorder() { core::set_event_sink(std::move(previous_)); }

std::vector<RecordedEvent> EventRecorder::events() const {
  std::lock_guard lock(shared_->mutex);
  return shared_->events;
}

bool EventRecorder::wait_for(std::size_t count, std::chrono::milliseconds timeout) const {
  std::unique_lock lock(shared_->mutex);
  return shared_->recorded.wait_for(lock, timeout, [&] { return shared_->events.size() >= count; });
}

}  // namespace zl::test
