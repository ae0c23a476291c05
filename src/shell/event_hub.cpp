/*
 * Keeps the subscriptions of pages to events in a nested map, window label to event name to ids.
 * Listening adds an id, while unlistening or forgetting a window takes ids away.
 */
#include "shell/event_hub.hpp"

namespace zl::shell {

std::uint64_t EventHub::listen(std::string_view label, const std::string& event) {
  // Ids come from one counter for all windows and are not reused.
  const auto id = next_id_++;
  by_label_[std::string(label)][event].insert(id);
  return id;
}

// Unknown labels, events or ids are ignored, so a late call after forget does nothing.
void EventHub::unlisten(std::string_view label, const std::string& event, std::uint64_t id) {
  auto window = by_label_.find(label);
  if (window == by_label_.end()) return;
  auto ids = window->second.find(event);
  if (ids == window->second.end()) return;
  ids->second.erase(id);
  if (ids->second.empty()) window->second.erase(ids);
}

void EventHub::forget(std::string_view label) {
  auto window = by_label_.find(label);
  if (window != by_label_.end()) by_label_.erase(window);
}

std::vector<std::string> EventHub::listeners_of(const std::string& event) const {
  std::vector<std::string> out;
  for (const auto& [label, events] : by_label_) {
    auto it = events.find(event);
    if (it != events.end() && !it->second.empty()) out.push_back(label);
  }
  return out;
}

}  // namespace zl::shell
