#include "core/events.hpp"

#include <memory>
#include <mutex>
#include <utility>

namespace zl::core {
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

}  // namespace zl::core
