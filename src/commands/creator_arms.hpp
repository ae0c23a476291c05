#pragma once
// Command arms of the creator family: sign-up, forwarded requests, connection, status and language.
// Each function takes its command's decoded arguments and answers the
// command's JSON value or its error sentence.

#include <optional>
#include <string>

#include "commands/answer.hpp"
#include "model/json_value.hpp"

namespace zl::commands {

// The three network arms run as tasks.
Answer creator_apply(const std::string& phone, const std::string& tiktok_username,
                     const std::optional<std::string>& full_name);
Answer creator_request(const std::string& method, const std::string& path,
                       const std::optional<json::Value>& body);
Answer creator_connect(const std::string& phone, const std::string& session_token);
Answer creator_status();
Answer creator_disconnect();
Answer creator_set_language(const std::string& lang);

}  // namespace zl::commands
