#pragma once
// Tunables of a download: the sleep before a segment's retry (the
// process-wide injectable sleeper by default), the window of the stall guard
// (both replaced by tests), and whether plain http is refused.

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
  // Only https, also after a redirect (otherwise http and https).
  bool https_only = false;
};

}  // namespace zl::install
