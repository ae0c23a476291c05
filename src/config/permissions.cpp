/*
 * Builds the permission table from two compiled-in command lists, one for each window. Each
 * command becomes a grant filed under its full name, with the label of the window that may call
 * it. Two commands also carry a scope id, and the builder fills the allow lists under the same
 * ids, so the names matched in scope_of and the scopes set at the end must stay in step.
 */
#include "config/permissions.hpp"

#include <initializer_list>
#include <string_view>
#include <utility>

#include "config/app_config.hpp"

namespace zl::config {

namespace {

// Holds views only; the arrays behind the lists live as long as the constant table they
// initialise.
struct PluginCommands {
  std::string_view plugin;
  std::initializer_list<std::string_view> commands;
};

// Every plugin command the main window may call.
const PluginCommands kMainCommands[] = {
    {"app",
     {"bundle_type", "identifier", "name", "register_listener", "remove_listener",
      "supports_multiple_windows", "version", "shell_version"}},
    {"event", {"emit", "emit_to", "listen", "unlisten"}},
    {"image", {"from_bytes", "from_path", "new", "rgba", "size"}},
    {"menu",
     {"append",
      "create_default",
      "get",
      "insert",
      "is_checked",
      "is_enabled",
      "items",
      "new",
      "popup",
      "prepend",
      "remove",
      "remove_at",
      "set_accelerator",
      "set_as_app_menu",
      "set_as_help_menu_for_nsapp",
      "set_as_window_menu",
      "set_as_windows_menu_for_nsapp",
      "set_checked",
      "set_enabled",
      "set_icon",
      "set_text",
      "text"}},
    {"opener", {"open_url"}},
    {"path",
     {"basename", "dirname", "extname", "is_absolute", "join", "normalize", "resolve",
      "resolve_directory"}},
    {"process", {"restart"}},
    {"resources", {"close"}},
    {"shell", {"spawn"}},
    {"tray",
     {"get_by_id", "new", "remove_by_id", "set_icon", "set_icon_as_template",
      "set_icon_with_as_template", "set_menu", "set_show_menu_on_left_click", "set_temp_dir_path",
      "set_title", "set_tooltip", "set_visible"}},
    {"updater", {"check", "download", "download_and_install", "install"}},
    {"webview",
     {"create_webview_window", "get_all_webviews", "internal_toggle_devtools", "webview_position",
      "webview_size"}},
    {"window",
     {"activity_name",
      "available_monitors",
      "close",
      "current_monitor",
      "cursor_position",
      "get_all_windows",
      "inner_position",
      "inner_size",
      "internal_toggle_maximize",
      "is_always_on_top",
      "is_closable",
      "is_decorated",
      "is_enabled",
      "is_focused",
      "is_fullscreen",
      "is_maximizable",
      "is_maximized",
      "is_minimizable",
      "is_minimized",
      "is_resizable",
      "is_visible",
      "minimize",
      "monitor_from_point",
      "outer_position",
      "outer_size",
      "primary_monitor",
      "scale_factor",
      "scene_identifier",
      "set_focus",
      "show",
      "start_dragging",
      "theme",
      "title",
      "toggle_maximize"}},
};

// These are full command names already, unlike the split names above. Both are also in the main
// list, so each of them ends up with two grants, one per window.
const std::string_view kMiniCommands[] = {"plugin:window|close", "plugin:window|start_dragging"};

// Matches the full command name exactly; nullopt leaves the grant without an argument scope.
std::optional<int> scope_of(std::string_view name) {
  if (name == "plugin:opener|open_url") return kOpenUrlScope;
  if (name == "plugin:shell|spawn") return kSpawnScope;
  return std::nullopt;
}

// Appends to the command's list, so a second window's grant joins the first instead of replacing
// it. The name is copied into the grant and read by scope_of before the next statement moves it
// into the map key.
void grant(PermissionTable& table, std::string name, std::string label) {
  CommandGrant g{name, {std::move(label)}, {}, scope_of(name)};
  table.grants[std::move(name)].push_back(std::move(g));
}

}  // namespace

PermissionTable make_permission_table() {
  PermissionTable table;
  for (const auto& group : kMainCommands) {
    for (auto command : group.commands) {
      // For example, plugin "app" and command "name" give "plugin:app|name".
      grant(table, "plugin:" + std::string(group.plugin) + "|" + std::string(command), "main");
    }
  }
  for (auto name : kMiniCommands) grant(table, std::string(name), "mini");

  // Each scope gets one allow object, whose keys are argument names, and its deny list stays
  // empty.
  json::Object open_url;
  open_url["url"] = json::Value("https://*");
  table.scopes[kOpenUrlScope].allow.emplace_back(std::move(open_url));
  json::Object spawn;
  spawn["name"] = json::Value(kEventBridgeSidecar);
  spawn["sidecar"] = json::Value(true);
  table.scopes[kSpawnScope].allow.emplace_back(std::move(spawn));
  return table;
}

}  // namespace zl::config
