#pragma once
// Recording keyboard double: keeps every batch, can refuse after N records.

#include <cstddef>
#include <limits>
#include <mutex>
#include <vector>

#include "platform/keyboard_input.hpp"

namespace zl::platform {

class FakeKeyboardInput final : public KeyboardInput {
 public:
  std::size_t send(std::span<const KeyInputRecord> records) override {
    std::lock_guard lock(mutex_);
    batches_.emplace_back(records.begin(), records.end());
    const std::size_t room = accept_left_;
    const std::size_t inserted = records.size() < room ? records.size() : room;
    accept_left_ -= inserted;
    return inserted;
  }
  // Every key given to suspend_auto_repeat is answered as turned off.
  std::vector<unsigned> suspend_auto_repeat(std::span<const KeyInputRecord> records) override {
    std::lock_guard lock(mutex_);
    std::vector<unsigned> keys;
    for (const auto& record : records) keys.push_back(record.scan);
    repeat_changes_.push_back({false, keys});
    return keys;
  }
  void restore_auto_repeat(const std::vector<unsigned>& keys) override {
    std::lock_guard lock(mutex_);
    repeat_changes_.push_back({true, keys});
  }
  struct RepeatChange {
    bool on;
    std::vector<unsigned> keys;
  };
  std::vector<RepeatChange> repeat_changes() const {
    std::lock_guard lock(mutex_);
    return repeat_changes_;
  }
  // Records beyond the next `count` are refused.
  void accept_only(std::size_t count) {
    std::lock_guard lock(mutex_);
    accept_left_ = count;
  }
  std::vector<std::vector<KeyInputRecord>> batches() const {
    std::lock_guard lock(mutex_);
    return batches_;
  }

 private:
  mutable std::mutex mutex_;
  std::vector<std::vector<KeyInputRecord>> batches_;
  std::vector<RepeatChange> repeat_changes_;
  std::size_t accept_left_ = std::numeric_limits<std::size_t>::max();
};

}  // namespace zl::platform
