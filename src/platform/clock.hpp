#pragma once
// Injectable time: a monotonic clock with the wall clock's Unix seconds, and
// a sleeper, so retry pauses and time-outs are tested without real waiting.
// Safe from any thread.

#include <chrono>
#include <cstdint>

namespace zl::platform {

class Clock {
 public:
  virtual ~Clock() = default;
  // The monotonic instant now (elapsed times, time-outs).
  virtual std::chrono::steady_clock::time_point now() = 0;
  // Whole seconds since 1970-01-01 UTC by the wall clock; 0 before 1970.
  virtual std::uint64_t unix_seconds() = 0;
};

class Sleeper {
 public:
  virtual ~Sleeper() = default;
  // Blocks the calling thread for `duration`.
  virtual void sleep_for(std::chrono::milliseconds duration) = 0;
};

// The process-wide clock and sleeper: the real ones unless a test installed
// doubles with ScopedOverride<Clock> / ScopedOverride<Sleeper>.
Clock& clock();
Sleeper& sleeper();

}  // namespace zl::platform
