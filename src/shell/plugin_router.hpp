#pragma once
// The plugin commands the page uses ("plugin:window|minimize", …): decodes
// their arguments and runs them on the PluginHost. Names that pass the gate
// but this platform does not carry answer "{command} is not supported on this
// platform.". Pure (no GTK). Call on the UI thread.

#include <string_view>

#include "config/app_context.hpp"
#include "model/json_value.hpp"
#include "model/result.hpp"
#include "shell/plugin_host.hpp"

namespace zl::shell {

// The answer of one plugin command from `window_label`, as a JSON value.
Result<json::Value> run_plugin_command(PluginHost& host, const config::AppContext& context,
                                       std::string_view window_label, std::string_view command,
                                       const json::Value& args);

// The options of a page-created window from create_webview_window's
// arguments ({"label", "options": {url, title, width, …}}).
Result<config::WindowConfig> decode_window_options(const json::Value& args);

// Parses "#RRGGBB" or "#RRGGBBAA".
Result<config::Rgba> parse_colour(std::string_view text);

}  // namespace zl::shell
