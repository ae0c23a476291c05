#pragma once
// Test doubles of Clock and Sleeper: virtual time that moves only when the
// test advances it or when code sleeps on the FakeSleeper, which returns at
// once and records every pause. Install with ScopedOverride<Clock> and
// ScopedOverride<Sleeper>. Thread-safe.

#include <chrono>
#include <cstdint>
#include <mutex>
#include <vector>

#include "platform/clock.hpp"
#include "platform/seam.hpp"

namespace zl::platform {

class FakeClock final : public Clock {
 public:
  // Starts at an arbitrary monotonic instant and at `unix_seconds` on the wall clock.
  explicit FakeClock(std::uint64_t unix_seconds = 1'700'000'000)
      : wall_(std::chrono::seconds(unix_seconds)) {}

  std::chrono::steady_clock::time_point now() override {
    std::lock_guard lock(mutex_);
    return start_ + elapsed_;
  }
  std::uint64_t unix_seconds() override {
    std::lock_guard lock(mutex_);
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(wall_ + elapsed_);
    return seconds.count() < 0 ? 0 : static_cast<std::uint64_t>(seconds.count());
  }

  // Moves both clocks forward.
  void advance(std::chrono::milliseconds duration) {
    std::lock_guard lock(mutex_);
    elapsed_ += duration;
  }
  // Sets the wall clock (may lie before 1970) without moving the monotonic one.
  void set_unix_seconds(std::int64_t seconds) {
    std::lock_guard lock(mutex_);
    wall_ = std::chrono::seconds(seconds) - elapsed_;
  }

 private:
  std::mutex mutex_;
  const std::chrono::steady_clock::time_point start_ =
      std::chrono::steady_clock::time_point(std::chrono::hours(24));
  std::chrono::milliseconds wall_;
  std::chrono::milliseconds elapsed_{0};
};

class FakeSleeper final : public Sleeper {
 public:
  // Each sleep advances `clock` by its duration.
  explicit FakeSleeper(FakeClock& clock) : clock_(clock) {}

  void sleep_for(std::chrono::milliseconds duration) override {
    {
      std::lock_guard lock(mutex_);
      sleeps_.push_back(duration);
    }
    clock_.advance(duration);
  }

  // Every pause asked for, in order.
  std::vector<std::chrono::milliseconds> sleeps() const {
    std::lock_guard lock(mutex_);
    return sleeps_;
  }
  std::chrono::milliseconds total() const {
    std::lock_guard lock(mutex_);
    std::chrono::milliseconds sum{0};
    for (auto pause : sleeps_) sum += pause;
    return sum;
  }

 private:
  FakeClock& clock_;
  mutable std::mutex mutex_;
  std::vector<std::chrono::milliseconds> sleeps_;
};

}  // namespace zl::platform
