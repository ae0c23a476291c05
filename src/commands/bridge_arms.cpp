/*
 * Starts, restarts, stops and polls the event bridge for the page, turning each outcome into an
 * Answer. A start goes through answer_start, which passes on either the start's text or its error.
 * A restart first asks attached_to whether the running bridge can be kept, and only otherwise
 * stops and starts it.
 */
#include "commands/bridge_arms.hpp"

#include <algorithm>
#include <chrono>

#include "bridge_manager/bridge_probe.hpp"
#include "bridge_manager/bridge_state.hpp"
#include "bridge_manager/bridge_supervisor.hpp"
#include "bridge_manager/live_status.hpp"
#include "core/log_writer.hpp"
#include "platform/clock.hpp"

namespace zl::commands {

namespace {

constexpr std::uint64_t kMostWaitProbes = 30;

Answer answer_start(const Result<std::string>& started) {
  if (!started) return started.error();
  return answer_text(*started);
}

// True when the bridge answers and was started for this same account; the
// key is not compared.
bool attached_to(const std::optional<std::string>& tiktok_username) {
  // An absent or empty name never counts as attached, so such a restart goes on to stop and start
  // the bridge.
  if (!tiktok_username || tiktok_username->empty()) return false;
  if (!bridge::bridge_reachable()) return false;
  auto stored = bridge::BRIDGE_USERNAME().lock();
  return stored->has_value() && **stored == *tiktok_username;
}

}  // namespace

Answer ensure_event_bridge_running(const AppHandle& /*app*/,
                                   const std::optional<std::string>& tiktok_key,
                                   const std::optional<std::string>& tiktok_username) {
  return answer_start(bridge::ensure_event_bridge(tiktok_key, tiktok_username));
}

Answer restart_event_bridge(const AppHandle& /*app*/, const std::optional<std::string>& tiktok_key,
                            const std::optional<std::string>& tiktok_username) {
  if (attached_to(tiktok_username)) {
    return answer_text("Event Bridge already attached to this account");
  }
  // The stop comes first and waits, so that the start below does not meet the old bridge.
  bridge::stop_bridge_and_wait();
  return answer_start(bridge::ensure_event_bridge(tiktok_key, tiktok_username));
}

Answer stop_event_bridge() {
  bridge::stop_bridge_and_wait();
  core::append_log("launcher.log", "event bridge stopped for update");
  return answer_null();
}

Answer wait_for_event_bridge(std::uint64_t timeout_secs) {
  // Each miss costs one second of sleep, so probes stand for seconds: 5 gives up to five probes,
  // 90 is cut to 30, and 0 answers false without probing.
  const std::uint64_t probes = std::min(timeout_secs, kMostWaitProbes);
  for (std::uint64_t probe = 0; probe < probes; ++probe) {
    if (bridge::bridge_reachable()) return answer_bool(true);
    platform::sleeper().sleep_for(std::chrono::seconds(1));
  }
  return answer_bool(false);
}

Answer event_bridge_status() { return answer_bool(bridge::bridge_reachable()); }

Answer live_status() {
  auto status = bridge::query_live_status();
  if (!status) return status.error();
  return answer_value(*status);
}

}  // namespace zl::commands
