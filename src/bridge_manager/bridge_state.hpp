#pragma once
// The bridge module's process-wide statics, held in memory only. Each is
// created on first use (exactly once, also when several threads arrive
// together) and never destroyed; a broken lock is a fatal internal error
// (take them with lock). Lock order: see bridge_supervisor.hpp.

#include <chrono>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "core/breakable_lock.hpp"

namespace zl::platform {
class ChildProcess;  // the platform layer's handle of a started child process
}  // namespace zl::platform

namespace zl::bridge {

// The event bridge started as a sidecar process.
struct BridgeSidecar {
  std::shared_ptr<platform::ChildProcess> process;
};

// The event bridge started from a development workspace.
struct BridgeDevChild {
  std::shared_ptr<platform::ChildProcess> process;
};

// Held for the whole of a bridge start, so one start runs at a time.
std::mutex& BRIDGE_START_LOCK();
// The TikTok user name the bridge was last started with.
core::BreakableLock<std::optional<std::string>>& BRIDGE_USERNAME();
core::BreakableLock<std::optional<BridgeSidecar>>& BRIDGE_SIDECAR();
// Monotonic instant of the last sidecar start.
core::BreakableLock<std::optional<std::chrono::steady_clock::time_point>>& BRIDGE_STARTED_AT();
core::BreakableLock<std::optional<BridgeDevChild>>& BRIDGE_DEV_CHILD();

}  // namespace zl::bridge
