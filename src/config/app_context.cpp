/*
 * Gathers configuration, package data, permissions, icon, policy and plugin sections into one
 * context, and also serves single plugin sections by name. Both paths use plugin_sections, so they
 * show the same layout.
 */
#include "config/app_context.hpp"

#include "config/content_security_policy.hpp"

namespace zl::config {

namespace {

json::Object plugin_sections(const ApplicationConfig& config) {
  json::Array endpoints;
  for (const auto& e : config.updater.endpoints) endpoints.emplace_back(e);
  json::Object windows;
  windows["installMode"] = json::Value(config.updater.install_mode);
  json::Object updater;
  updater["endpoints"] = json::Value(std::move(endpoints));
  updater["pubkey"] = json::Value(config.updater.pubkey);
  updater["windows"] = json::Value(std::move(windows));
  json::Object sections;
  sections["updater"] = json::Value(std::move(updater));
  return sections;
}

}  // namespace

AppContext generate_context(const AssetTable& assets) {
  AppContext c;
  c.config = make_application_config();
  c.package = make_package_info();
  c.permissions = make_permission_table();
  // Only the address is kept, so the table must outlive the context.
  c.assets = &assets;
  c.default_window_icon = default_window_icon();
  // The policy and the plugin sections are derived from `c.config`, which must therefore be filled
  // first.
  c.content_security_policy = content_security_policy(c.config.hosts);
  c.plugins = plugin_sections(c.config);
  return c;
}

json::Value plugin_config(std::string_view name) {
  // Built once, on the first call; C++ guards this initialisation against concurrent callers, and
  // afterwards the object is only read.
  static const json::Object sections = plugin_sections(make_application_config());
  auto it = sections.find(name);
  return it == sections.end() ? json::Value() : it->second;
}

}  // namespace zl::config
