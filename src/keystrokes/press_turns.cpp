#include "keystrokes/press_turns.hpp"

#include <algorithm>
#include <condition_variable>
#include <iterator>
#include <mutex>

namespace zl::keys {
namespace {

bool share_a_key(const std::vector<std::uint16_t>& a, const std::vector<std::uint16_t>& b) {
  return std::any_of(a.begin(), a.end(), [&b](std::uint16_t code) {
    return std::find(b.begin(), b.end(), code) != b.end();
  });
}

}  // namespace

// The presses waiting or under way, in arrival order. Created on first use
// and never destroyed, so presses still running at exit find it alive.
struct PressQueue {
  std::mutex mutex;
  std::condition_variable turn_changed;
  std::list<std::vector<std::uint16_t>> presses;
};

namespace {
PressQueue& press_queue() {
  static auto* const queue = new PressQueue();
  return *queue;
}
}  // namespace

PressTurn::PressTurn(std::vector<std::uint16_t> codes) {
  PressQueue& queue = press_queue();
  std::unique_lock lock(queue.mutex);
  queue.presses.push_back(std::move(codes));
  const auto mine = std::prev(queue.presses.end());
  entry_ = mine;
  queue.turn_changed.wait(lock, [&queue, mine] {
    return std::none_of(queue.presses.begin(), mine,
                        [mine](const auto& earlier) { return share_a_key(earlier, *mine); });
  });
}

PressTurn::~PressTurn() {
  PressQueue& queue = press_queue();
  {
    std::lock_guard lock(queue.mutex);
    queue.presses.erase(entry_);
  }
  queue.turn_changed.notify_all();
}

}  // namespace zl::keys
