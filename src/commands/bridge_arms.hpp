#pragma once
// Command arms of the event-bridge family: start, restart, stop, wait, status and the LIVE status.
// Each function takes its command's decoded arguments and answers the
// command's JSON value or its error sentence.

#include <cstdint>
#include <optional>
#include <string>

#include "commands/answer.hpp"
#include "commands/invocation.hpp"

namespace zl::commands {

Answer ensure_event_bridge_running(const AppHandle& app,
                                   const std::optional<std::string>& tiktok_key,
                                   const std::optional<std::string>& tiktok_username);
Answer restart_event_bridge(const AppHandle& app, const std::optional<std::string>& tiktok_key,
                            const std::optional<std::string>& tiktok_username);
Answer stop_event_bridge();
Answer wait_for_event_bridge(std::uint64_t timeout_secs);
Answer event_bridge_status();
// Runs as a task.
Answer live_status();

}  // namespace zl::commands
