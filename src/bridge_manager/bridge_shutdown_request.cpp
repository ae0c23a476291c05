#include "bridge_manager/bridge_shutdown_request.hpp"

#include <chrono>

#include "bridge_manager/loopback_http.hpp"
#include "platform/clock.hpp"

namespace zl::bridge {

void request_bridge_shutdown() {
  // Sent in-process rather than through the curl program: no dependency on
  // a program found on PATH, and no proxy from the environment in between.
  (void)loopback_request("POST", "/shutdown", std::chrono::seconds(3));
  platform::sleeper().sleep_for(std::chrono::milliseconds(400));
}

}  // namespace zl::bridge
