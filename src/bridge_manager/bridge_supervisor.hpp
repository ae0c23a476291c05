#pragma once
// The event-bridge supervisor: starts the bridge (the shipped sidecar, else
// a development workspace), tells whether one start is still under way,
// stops what this launcher started and asks a foreign bridge to end.
//
// State lives in the bridge module's statics (bridge_state.hpp).
// Lock order: BRIDGE_START_LOCK for a whole start, inside it BRIDGE_SIDECAR
// and, while holding that, BRIDGE_STARTED_AT; every other static is taken
// alone. The shutdowns do not take BRIDGE_START_LOCK.
// Every operation blocks its caller (the UI thread in the launcher) and is
// safe from any thread.

#include <optional>
#include <string>
#include <string_view>

#include "model/result.hpp"

namespace zl::bridge {

inline constexpr std::string_view kBridgeStarting = "Event Bridge is already starting";
inline constexpr std::string_view kBridgeStartedBundled = "Event Bridge starting (bundled)";
inline constexpr std::string_view kBridgeStartedDev =
    "Event Bridge starting (development workspace)";
inline constexpr std::string_view kBridgeNotInstalled =
    "Event Bridge is not installed and no development workspace was found.";

// "Event Bridge already reachable on port 21211".
std::string bridge_reachable_message();

// One start: the success text or the error sentence. `key` and `user` may
// be empty; they reach a sidecar only when both are non-empty.
Result<std::string> start_event_bridge(const std::string& key, const std::string& user);

// start_event_bridge with absent texts taken as empty, plus its
// launcher.log lines; the start's result unchanged.
Result<std::string> ensure_event_bridge(const std::optional<std::string>& tiktok_key,
                                        const std::optional<std::string>& tiktok_username);

// Stops what this launcher started (sidecar killed, development child
// terminated, both reaped) and, when it holds neither, asks a bridge that
// answers on the port to shut down. Every bridge static ends empty. Never fails.
void shutdown_event_bridge();

// shutdown_event_bridge, then one more shutdown request when the port still
// answers, then up to 20 probes 150 ms apart until it no longer does.
void stop_bridge_and_wait();

}  // namespace zl::bridge
