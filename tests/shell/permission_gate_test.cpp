/*
 * Checks the decision whether a window may run a command, made from the window's label, the
 * command's name and its arguments. A single table of cases goes through check_command against one
 * permission table, and each row names the exact refusal or none. The rows follow the levels of
 * the decision: program commands pass under any label tried, plugin commands need a grant for the
 * label, and two granted commands also have their arguments checked.
 */
#include "shell/permission_gate.hpp"

#include <gtest/gtest.h>

#include <string>

#include "config/permissions.hpp"

namespace zl::shell {
namespace {

// Builds an argument object from name and value pairs. The values are copied, since an initializer
// list gives only const access to its elements.
json::Value object(std::initializer_list<std::pair<const char*, json::Value>> members) {
  json::Object o;
  for (const auto& [k, v] : members) o[k] = v;
  return json::Value(std::move(o));
}

TEST(permission_gate, decides_every_call_by_window_label_and_scope) {
  const auto table = config::make_permission_table();
  // An object without members, not null: given to open_url it stands for a call that lacks its
  // url, which the scope must refuse.
  const json::Value none = json::Value(json::Object{});
  // The arguments that spawn accepts. The refused spawn rows each change one thing about them:
  // sidecar is false, the name differs, or sidecar is left out, so a missing flag counts as a
  // refusal.
  const auto bridge = object(
      {{"name", json::Value("binaries/zolvex-event-bridge")}, {"sidecar", json::Value(true)}});
  struct Row {
    const char* label;
    const char* command;
    json::Value args;
    const char* refusal;  // "" when allowed
  };
  // The ending of a refusal tells which check failed: `by ACL` means the label has no grant for
  // the command, `by its scope` means the grant exists but the arguments do not fit. Mini asking
  // for an https address gets the ACL sentence, so a good argument does not make up for a missing
  // grant. `plugin:Window|close` is refused although close is granted to mini in lower case, as
  // names are compared with their case.
  const Row rows[] = {
      // The program's own commands pass for every window.
      {"main", "running_game_ids", none, ""},
      {"mini", "running_game_ids", none, ""},
      {"other", "install_game", none, ""},
      {"mini", kChannelFetchCommand.data(), none, ""},
      // Main: its granted plugin commands.
      {"main", "plugin:window|minimize", none, ""},
      {"main", "plugin:window|internal_toggle_maximize", none, ""},
      {"main", "plugin:event|listen", none, ""},
      {"main", "plugin:updater|check", none, ""},
      {"main", "plugin:webview|create_webview_window", none, ""},
      {"main", "plugin:app|version", none, ""},
      {"main", "plugin:process|restart", none, ""},
      // Mini: close and start_dragging only.
      {"mini", "plugin:window|close", none, ""},
      {"mini", "plugin:window|start_dragging", none, ""},
      {"mini", "plugin:window|minimize", none, "Command plugin:window|minimize not allowed by ACL"},
      {"mini", "plugin:event|listen", none, "Command plugin:event|listen not allowed by ACL"},
      {"mini", "plugin:updater|check", none, "Command plugin:updater|check not allowed by ACL"},
      {"mini", "plugin:window|internal_toggle_maximize", none,
       "Command plugin:window|internal_toggle_maximize not allowed by ACL"},
      // Any other label gets no plugin command.
      {"other", "plugin:window|close", none, "Command plugin:window|close not allowed by ACL"},
      {"", "plugin:app|version", none, "Command plugin:app|version not allowed by ACL"},
      // Never granted to anyone.
      {"main", "plugin:process|exit", none, "Command plugin:process|exit not allowed by ACL"},
      {"main", "plugin:opener|open_path", none,
       "Command plugin:opener|open_path not allowed by ACL"},
      {"main", "plugin:opener|reveal_item_in_dir", none,
       "Command plugin:opener|reveal_item_in_dir not allowed by ACL"},
      {"main", "plugin:shell|execute", none, "Command plugin:shell|execute not allowed by ACL"},
      {"main", "plugin:global-shortcut|register", none,
       "Command plugin:global-shortcut|register not allowed by ACL"},
      {"main", "plugin:Window|close", none, "Command plugin:Window|close not allowed by ACL"},
      // Scope 1: open_url takes https only.
      {"main", "plugin:opener|open_url", object({{"url", json::Value("https://zolvex.app/terms")}}),
       ""},
      {"main", "plugin:opener|open_url", object({{"url", json::Value("http://zolvex.app")}}),
       "Command plugin:opener|open_url not allowed by its scope"},
      {"main", "plugin:opener|open_url", object({{"url", json::Value("mailto:a@b.c")}}),
       "Command plugin:opener|open_url not allowed by its scope"},
      {"main", "plugin:opener|open_url", object({{"url", json::Value("file:///etc/passwd")}}),
       "Command plugin:opener|open_url not allowed by its scope"},
      {"main", "plugin:opener|open_url", none,
       "Command plugin:opener|open_url not allowed by its scope"},
      {"mini", "plugin:opener|open_url", object({{"url", json::Value("https://zolvex.app")}}),
       "Command plugin:opener|open_url not allowed by ACL"},
      // Scope 2: spawn only the event bridge as a sidecar.
      {"main", "plugin:shell|spawn", bridge, ""},
      {"main", "plugin:shell|spawn",
       object({{"name", json::Value("binaries/zolvex-event-bridge")},
               {"sidecar", json::Value(false)}}),
       "Command plugin:shell|spawn not allowed by its scope"},
      {"main", "plugin:shell|spawn",
       object({{"name", json::Value("/bin/sh")}, {"sidecar", json::Value(true)}}),
       "Command plugin:shell|spawn not allowed by its scope"},
      {"main", "plugin:shell|spawn",
       object({{"name", json::Value("binaries/zolvex-event-bridge")}}),
       "Command plugin:shell|spawn not allowed by its scope"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(std::string(row.label) + " " + row.command + " " + to_compact(row.args));
    const auto status = check_command(table, row.label, row.command, row.args);
    // Turned into a string first, because comparing the pointer with "" would compare addresses
    // and not text.
    if (std::string(row.refusal).empty()) {
      EXPECT_TRUE(status.ok()) << status.message();
    } else {
      // Stops the test here, since an allowed call has no refusal to compare.
      ASSERT_FALSE(status.ok());
      EXPECT_EQ(status.message(), row.refusal);
    }
  }
}

}  // namespace
}  // namespace zl::shell
