/*
 * Decides from the permission table whether a window may call a command. check_command looks up
 * the grants of the exact command name, keeps those whose patterns match the window, and lets one
 * suitable grant suffice. Scoped grants are tested through inside_scope, which compares the
 * arguments with each rule by scope_entry_matches. Nothing is changed or stored.
 */
#include "shell/permission_gate.hpp"

#include <string>

#include "shell/glob_match.hpp"

namespace zl::shell {

namespace {

bool any_matches(const std::vector<std::string>& patterns, std::string_view label) {
  for (const auto& p : patterns) {
    if (glob_match(p, label)) return true;
  }
  return false;
}

// Deny rules come first and win over allow rules. An empty allow list admits whatever was not
// denied.
bool inside_scope(const config::CommandScope& scope, const json::Value& args) {
  for (const auto& rule : scope.deny) {
    if (scope_entry_matches(rule, args)) return false;
  }
  if (scope.allow.empty()) return true;
  for (const auto& rule : scope.allow) {
    if (scope_entry_matches(rule, args)) return true;
  }
  return false;
}

}  // namespace

bool scope_entry_matches(const json::Value& rule, const json::Value& args) {
  if (!rule.is_object() || !args.is_object()) return false;
  // Extra arguments are ignored: the rule {"n":1} matches {"n":1,"m":2} but not {"n":2}. A rule
  // without members matches any object.
  for (const auto& [key, expected] : rule.as_object()) {
    const json::Value* actual = args.find(key);
    if (actual == nullptr) return false;
    if (expected.is_string()) {
      if (!actual->is_string() || !glob_match(expected.as_string(), actual->as_string()))
        return false;
    } else if (!(expected == *actual)) {
      return false;
    }
  }
  return true;
}

Status check_command(const config::PermissionTable& table, std::string_view window_label,
                     std::string_view command, const json::Value& args) {
  if (command.substr(0, 7) != "plugin:") return {};
  if (command == kChannelFetchCommand) return {};

  const std::string refusal = "Command " + std::string(command) + " not allowed by ACL";
  auto it = table.grants.find(command);
  if (it == table.grants.end()) return fail(refusal);

  bool granted = false;
  bool unscoped = false;
  for (const auto& grant : it->second) {
    if (!any_matches(grant.window_patterns, window_label)) continue;
    granted = true;
    if (!grant.scope_id) {
      unscoped = true;
      continue;
    }
    auto scope = table.scopes.find(*grant.scope_id);
    // A scope id absent from the table admits nothing. A failed scope does not end the search, as
    // a later grant may still allow the call.
    if (scope != table.scopes.end() && inside_scope(scope->second, args)) return {};
  }
  if (!granted) return fail(refusal);
  if (unscoped) return {};
  return fail("Command " + std::string(command) + " not allowed by its scope");
}

}  // namespace zl::shell
