#pragma once
// The shell's updater plugin ("plugin:updater|check", "download",
// "download_and_install", "install"): maps the page's commands onto the
// launcher update's release updater (launcher_update/release_updater.hpp),
// which fetches, verifies and starts. Blocking (network): run it as a task of
// the runtime, never on the UI thread.

#include <string_view>

#include "config/app_context.hpp"
#include "launcher_update/release_feed.hpp"
#include "model/json_value.hpp"
#include "model/result.hpp"

namespace zl::shell {

using update::kUpdateNotVerified;

// `name` is the part after "plugin:updater|"; `command` the full name, for
// the refusal of names this platform does not carry.
Result<json::Value> run_updater_command(const config::AppContext& context, std::string_view name,
                                        std::string_view command, const json::Value& args);

}  // namespace zl::shell
