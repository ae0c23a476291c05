#include "commands/creator_arms.hpp"

// Each arm answers "not available yet" until its body lands.

namespace zl::commands {

Answer creator_apply(const std::string& /*phone*/, const std::string& /*tiktok_username*/,
                     const std::optional<std::string>& /*full_name*/) {
  return not_available_yet();
}

Answer creator_request(const std::string& /*method*/, const std::string& /*path*/,
                       const std::optional<json::Value>& /*body*/) {
  return not_available_yet();
}

Answer creator_connect(const std::string& /*phone*/, const std::string& /*session_token*/) {
  return not_available_yet();
}

Answer creator_status() { return not_available_yet(); }

Answer creator_disconnect() { return not_available_yet(); }

Answer creator_set_language(const std::string& /*lang*/) { return not_available_yet(); }

}  // namespace zl::commands
