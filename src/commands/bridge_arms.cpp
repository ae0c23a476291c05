#include "commands/bridge_arms.hpp"

// Each arm answers "not available yet" until its body lands.

namespace zl::commands {

Answer ensure_event_bridge_running(const AppHandle& /*app*/,
                                   const std::optional<std::string>& /*tiktok_key*/,
                                   const std::optional<std::string>& /*tiktok_username*/) {
  return not_available_yet();
}

Answer restart_event_bridge(const AppHandle& /*app*/,
                            const std::optional<std::string>& /*tiktok_key*/,
                            const std::optional<std::string>& /*tiktok_username*/) {
  return not_available_yet();
}

Answer stop_event_bridge() { return not_available_yet(); }

Answer wait_for_event_bridge(std::uint64_t /*timeout_secs*/) { return not_available_yet(); }

Answer event_bridge_status() { return not_available_yet(); }

Answer live_status() { return not_available_yet(); }

}  // namespace zl::commands
