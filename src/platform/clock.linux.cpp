/*
 * Supplies the real clock and sleeper from the standard library, and hands out whichever instance
 * the seam currently selects.
 */
#include "platform/clock.hpp"

#include <thread>

#include "platform/seam.hpp"

namespace zl::platform {
namespace {

class SystemClock final : public Clock {
 public:
  std::chrono::steady_clock::time_point now() override { return std::chrono::steady_clock::now(); }
  std::uint64_t unix_seconds() override {
    const auto since_epoch = std::chrono::system_clock::now().time_since_epoch();
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(since_epoch).count();
    // The cast to unsigned would turn a negative count into a huge one, so times before the epoch
    // become 0.
    return seconds < 0 ? 0 : static_cast<std::uint64_t>(seconds);
  }
};

class ThreadSleeper final : public Sleeper {
 public:
  void sleep_for(std::chrono::milliseconds duration) override {
    std::this_thread::sleep_for(duration);
  }
};

}  // namespace

Clock& clock() {
  // Built on first use and alive until exit, so the returned reference stays valid.
  static SystemClock system_clock;
  return detail::Seam<Clock>::current(system_clock);
}

Sleeper& sleeper() {
  static ThreadSleeper thread_sleeper;
  return detail::Seam<Sleeper>::current(thread_sleeper);
}

}  // namespace zl::platform
