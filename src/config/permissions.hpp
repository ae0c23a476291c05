#pragma once
// The page permission table: which plugin commands ("plugin:<plugin>|<cmd>")
// each window may call, and the two argument scopes. Built once with the
// application context and never changed.

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "model/json_value.hpp"

namespace zl::config {

// One permission for one plugin command, always for the program's own page.
struct CommandGrant {
  std::string command;
  std::vector<std::string> window_patterns;  // glob patterns over window labels
  std::vector<std::string> view_patterns;    // empty: any view of the window
  std::optional<int> scope_id;
};

// Allow and deny lists of argument objects that a scoped plugin compares
// the call's arguments with.
struct CommandScope {
  std::vector<json::Value> allow;
  std::vector<json::Value> deny;
};

inline constexpr int kOpenUrlScope = 1;
inline constexpr int kSpawnScope = 2;

struct PermissionTable {
  std::map<std::string, std::vector<CommandGrant>, std::less<>> grants;  // by full command name
  std::map<int, CommandScope> scopes;
};

// The compiled-in table: the main capability (window "main") and the mini
// capability (window "mini": close and start_dragging only).
PermissionTable make_permission_table();

}  // namespace zl::config
