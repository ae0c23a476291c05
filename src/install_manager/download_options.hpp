#pragma once
// Tunables of a download that tests replace: the sleep before a segment's
// retry (the process-wide injectable sleeper by default) and the window of
// the stall guard.

#include <chrono>
#include <functional>

#include "platform/clock.hpp"

namespace zl::install {

struct DownloadOptions {
  // Sleeps before a segment's retry (1, 2, 4, 8 or 16 s).
  std::function<void(std::chrono::milliseconds)> sleep_before_retry =
      [](std::chrono::milliseconds wait) { platform::sleeper().sleep_for(wait); };
  // A transfer that moves less than 1 byte per second for this long fails
  // its attempt instead of hanging.
  std::chrono::seconds stall_window{30};
};

}  // namespace zl::install
