#include "bridge_manager/bridge_state.hpp"

namespace zl::bridge {

// Function-local statics give creation on first use, once, with concurrent
// first callers waiting; allocating them and never deleting them keeps them
// alive for threads that still run while the process ends.

std::mutex& BRIDGE_START_LOCK() {
  static auto* const instance = new std::mutex();
  return *instance;
}

core::BreakableLock<std::optional<std::string>>& BRIDGE_USERNAME() {
  static auto* const instance = new core::BreakableLock<std::optional<std::string>>();
  return *instance;
}

core::BreakableLock<std::optional<BridgeSidecar>>& BRIDGE_SIDECAR() {
  static auto* const instance = new core::BreakableLock<std::optional<BridgeSidecar>>();
  return *instance;
}

core::BreakableLock<std::optional<std::chrono::steady_clock::time_point>>& BRIDGE_STARTED_AT() {
  static auto* const instance =
      new core::BreakableLock<std::optional<std::chrono::steady_clock::time_point>>();
  return *instance;
}

core::BreakableLock<std::optional<BridgeDevChild>>& BRIDGE_DEV_CHILD() {
  static auto* const instance = new core::BreakableLock<std::optional<BridgeDevChild>>();
  return *instance;
}

}  // namespace zl::bridge
