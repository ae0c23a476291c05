#pragma once
// The gate in front of every call from the page: the program's own commands
// pass; a plugin command ("plugin:<plugin>|<cmd>") runs only when a grant of
// the permission table names the calling window, and a scoped grant only with
// arguments inside its scope. Pure (no GTK).

#include <string_view>

#include "config/permissions.hpp"
#include "model/json_value.hpp"
#include "model/result.hpp"

namespace zl::shell {

// The shell's own channel-fetch command, which runs without a lookup.
inline constexpr std::string_view kChannelFetchCommand = "plugin:__shell|fetch_channel_data";

// Success when `window_label` may call `command` with `args`; otherwise the
// refusal sentence ("Command {} not allowed by ACL", or the scope's refusal).
Status check_command(const config::PermissionTable& table, std::string_view window_label,
                     std::string_view command, const json::Value& args);

// True when `args` (an object) matches the scope entry `rule`: every member of
// the rule is present in args, text members by glob, others by equality.
bool scope_entry_matches(const json::Value& rule, const json::Value& args);

}  // namespace zl::shell
