/*
 * Holds one process-wide shutdown callback behind a mutex; it can be swapped, and run on demand.
 */
#include "main/startup_hooks.hpp"

#include <mutex>
#include <utility>

namespace zl::startup {

namespace {

std::mutex& hook_mutex() {
  static std::mutex m;
  return m;
}

BridgeShutdown& hook() {
  static BridgeShutdown h;
  return h;
}

}  // namespace

BridgeShutdown set_bridge_shutdown(BridgeShutdown shutdown) {
  std::lock_guard lock(hook_mutex());
  return std::exchange(hook(), std::move(shutdown));
}

void shutdown_event_bridge_now() {
  BridgeShutdown h;
  {
    std::lock_guard lock(hook_mutex());
    // Copied under the lock but run after its release, so the callback may itself call
    // set_bridge_shutdown without deadlock.
    h = hook();
  }
  if (h) h();
}

}  // namespace zl::startup
