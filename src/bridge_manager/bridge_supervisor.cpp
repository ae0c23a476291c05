#include "bridge_manager/bridge_supervisor.hpp"

#include <chrono>
#include <cstdio>
#include <memory>
#include <mutex>
#include <utility>

#include "bridge_manager/bridge_locations.hpp"
#include "bridge_manager/bridge_port.hpp"
#include "bridge_manager/bridge_probe.hpp"
#include "bridge_manager/bridge_shutdown_request.hpp"
#include "bridge_manager/bridge_sidecar.hpp"
#include "bridge_manager/bridge_state.hpp"
#include "bridge_manager/dev_workspace.hpp"
#include "core/log_writer.hpp"
#include "platform/clock.hpp"
#include "platform/process.hpp"

namespace zl::bridge {

namespace {

constexpr std::string_view kLog = "launcher.log";
constexpr auto kStartingWindow = std::chrono::seconds(20);

void print_to_stderr(const std::string& line) { std::fprintf(stderr, "%s\n", line.c_str()); }

// What steps 3 and 4 of a start found.
enum class Held { starting, gone, nothing };

// A sidecar handle younger than the starting window counts as starting; an
// older one (or one without an instant) is released without being killed.
Held examine_sidecar() {
  auto sidecar = BRIDGE_SIDECAR().lock();
  if (!sidecar->has_value()) return Held::nothing;
  auto started_at = BRIDGE_STARTED_AT().lock();
  if (started_at->has_value()) {
    const auto elapsed =
        std::chrono::duration_cast<std::chrono::seconds>(platform::clock().now() - **started_at);
    if (elapsed < kStartingWindow) return Held::starting;
  }
  sidecar->reset();
  started_at->reset();
  return Held::gone;
}

// A development child counts as starting while the system says it still
// runs; an exited child or a failed query leaves the entry and does not count.
bool dev_child_running() {
  auto child = BRIDGE_DEV_CHILD().lock();
  if (!child->has_value() || !(*child)->process) return false;
  auto exit_code = (*child)->process->try_exit_code();
  return exit_code && !exit_code->has_value();
}

// The sidecar start; nothing when the sidecar is missing or did not start
// (both told on standard error only).
std::optional<std::string> start_sidecar(const std::string& key, const std::string& user) {
  auto program = find_bridge_sidecar();
  if (!program) {
    print_to_stderr("sidecar not bundled: " + program.message());
    return std::nullopt;
  }
  auto environment = sidecar_environment(key, user);
  if (!key.empty() && !user.empty()) *BRIDGE_USERNAME().lock() = user;
  auto child = spawn_bridge_sidecar(*program, std::move(environment));
  if (!child) {
    print_to_stderr("sidecar spawn failed: " + child.message());
    return std::nullopt;
  }
  // A handle still held is dropped here without stopping its process.
  *BRIDGE_SIDECAR().lock() =
      BridgeSidecar{std::make_shared<platform::ChildProcess>(std::move(*child))};
  *BRIDGE_STARTED_AT().lock() = platform::clock().now();
  return std::string(kBridgeStartedBundled);
}

Result<std::string> start_from_workspace() {
  if (!dev_workspace_start_enabled()) return fail(std::string(kBridgeNotInstalled));
  auto cwd = bridge_locations().working_directory();
  if (!cwd) return fail(std::string(kBridgeNotInstalled));
  auto workspace = find_dev_workspace(*cwd);
  if (!workspace) return fail(std::string(kBridgeNotInstalled));
  auto child = start_dev_bridge(*workspace);
  if (!child)
    return fail("failed to start Event Bridge: " + child.message(), child.error().os_code);
  // A child still held is closed without stopping its process.
  *BRIDGE_DEV_CHILD().lock() =
      BridgeDevChild{std::make_shared<platform::ChildProcess>(std::move(*child))};
  return std::string(kBridgeStartedDev);
}

// Moves the value out of a static, leaving it empty.
template <class T>
std::optional<T> take(core::BreakableLock<std::optional<T>>& cell) {
  auto held = cell.lock();
  std::optional<T> value = std::move(*held);
  held->reset();
  return value;
}

}  // namespace

std::string bridge_reachable_message() {
  return "Event Bridge already reachable on port " + std::to_string(BRIDGE_PORT);
}

Result<std::string> start_event_bridge(const std::string& key, const std::string& user) {
  std::lock_guard start_lock(BRIDGE_START_LOCK());
  if (bridge_reachable()) return bridge_reachable_message();
  // Another user's program on the port is no bridge of ours: it is neither
  // taken for one nor started beside.
  if (bridge_port_held_by_another_user()) return fail(port_held_message());

  const Held sidecar = examine_sidecar();
  if (sidecar == Held::starting) return std::string(kBridgeStarting);
  if (sidecar == Held::gone) {
    core::append_log(kLog, "event bridge: the sidecar we started is gone, clearing the handle");
  } else if (dev_child_running()) {
    return std::string(kBridgeStarting);
  }

  if (auto started = start_sidecar(key, user)) return std::move(*started);
  return start_from_workspace();
}

Result<std::string> ensure_event_bridge(const std::optional<std::string>& tiktok_key,
                                        const std::optional<std::string>& tiktok_username) {
  const std::string key = tiktok_key.value_or("");
  const std::string user = tiktok_username.value_or("");
  auto result = start_event_bridge(key, user);
  if (!key.empty() && !user.empty()) {
    core::append_log(kLog, "event bridge starting with a TikTok LIVE connection");
  }
  if (result) {
    core::append_log(kLog, "event bridge: " + *result);
  } else {
    core::append_log(kLog, "event bridge failed to start: " + result.message());
  }
  return result;
}

void shutdown_event_bridge() {
  const bool holds_sidecar = BRIDGE_SIDECAR().lock()->has_value();
  const bool holds_child = !holds_sidecar && BRIDGE_DEV_CHILD().lock()->has_value();
  if (!holds_sidecar && !holds_child && bridge_reachable()) request_bridge_shutdown();

  BRIDGE_STARTED_AT().lock()->reset();

  // Dropping the last handle closes it; the platform layer reaps the process.
  if (auto sidecar = take(BRIDGE_SIDECAR()); sidecar && sidecar->process) {
    (void)sidecar->process->kill();  // a kill failure is ignored
  }
  if (auto child = take(BRIDGE_DEV_CHILD()); child && child->process) {
    (void)child->process->kill();  // the process itself only; not waited for
  }

  BRIDGE_USERNAME().lock()->reset();
}

void stop_bridge_and_wait() {
  shutdown_event_bridge();
  if (bridge_reachable()) request_bridge_shutdown();
  constexpr int kProbes = 20;
  for (int probe = 1; probe <= kProbes; ++probe) {
    if (!bridge_reachable()) return;
    if (probe < kProbes) platform::sleeper().sleep_for(std::chrono::milliseconds(150));
  }
}

}  // namespace zl::bridge
