#pragma once
// Which page listens to which event: subscriptions per window label, each
// with its id. Pure (no GTK); used on the UI thread.

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace zl::shell {

class EventHub {
 public:
  // Subscribes the page of `label` to `event`; answers the subscription id.
  std::uint64_t listen(std::string_view label, const std::string& event);
  void unlisten(std::string_view label, const std::string& event, std::uint64_t id);
  // Drops every subscription of a window (its page went away).
  void forget(std::string_view label);
  // The labels of the windows with at least one subscription to `event`.
  std::vector<std::string> listeners_of(const std::string& event) const;

 private:
  std::uint64_t next_id_ = 1;
  std::map<std::string, std::map<std::string, std::set<std::uint64_t>>, std::less<>> by_label_;
};

}  // namespace zl::shell
