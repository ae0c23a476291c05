#pragma once
// The application context: everything the shell is built and run with,
// generated once on the configuration thread and read-only afterwards.

#include <optional>

#include "config/app_config.hpp"
#include "config/asset_table.hpp"
#include "config/default_icon.hpp"
#include "config/permissions.hpp"
#include "model/json_value.hpp"

namespace zl::config {

struct AppContext {
  ApplicationConfig config;
  PackageInfo package;
  PermissionTable permissions;
  const AssetTable* assets = nullptr;
  std::optional<Icon> default_window_icon;
  std::string content_security_policy;
  json::Object plugins;  // plugin sections by name ("updater")
};

// Builds the context around `assets`.
AppContext generate_context(const AssetTable& assets);

// The plugin section `name` of the compiled-in configuration ("updater":
// {"endpoints": [...], "pubkey": "...", "windows": {"installMode": "passive"}}),
// or null when there is none. Safe from any thread.
json::Value plugin_config(std::string_view name);

}  // namespace zl::config
