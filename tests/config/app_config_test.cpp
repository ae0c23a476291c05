/*
 * Pins down the values the application is built with: the page's security policy, the main window
 * and identity, the updater's section, the window icon, the generated context and the permission
 * table. The tests ask the config functions for a value and compare it with literals written here,
 * so a deliberate change of a setting needs the same change in this file. Policies are cut at
 * their separator first, and JSON values are compared as compact text.
 */
#include "config/app_config.hpp"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "config/app_context.hpp"
#include "config/content_security_policy.hpp"
#include "config/default_icon.hpp"
#include "config/permissions.hpp"

namespace zl::config {
namespace {

// Empty pieces are kept, and text without the separator comes back as one piece. The separator
// must not be empty, or the position would never advance and the loop would not end.
std::vector<std::string> split(const std::string& text, const std::string& sep) {
  std::vector<std::string> out;
  std::size_t at = 0;
  for (;;) {
    auto next = text.find(sep, at);
    // At the last piece next is npos, so the count is larger than what is left and substr clips it
    // to the end: "a; b" gives "a", then "b" from position 3.
    out.push_back(text.substr(at, next - at));
    if (next == std::string::npos) return out;
    at = next + sep.size();
  }
}

TEST(content_security_policy, twelve_directives_in_order_with_the_hosts_of_the_build) {
  // Five different names show where each host lands: the first three in connect-src, the fourth in
  // style-src, the fifth in font-src.
  HostSettings hosts{"games.example", "api.example", "site.example", "css.example",
                     "files.example"};
  const std::vector<std::string> expected = {
      "default-src 'self'",
      "script-src 'self'",
      "style-src 'self' 'unsafe-inline' https://css.example",
      "font-src 'self' data: https://files.example",
      "img-src 'self' data: blob: https: http://127.0.0.1:* http://localhost:*",
      "media-src 'self' data: blob: http://127.0.0.1:* http://localhost:*",
      "connect-src 'self' ipc: http://ipc.localhost http://127.0.0.1:* http://localhost:* "
      "ws://127.0.0.1:* "
      "ws://localhost:* https://games.example https://api.example https://site.example",
      "object-src 'none'",
      "base-uri 'self'",
      "frame-ancestors 'none'",
      "frame-src 'none'",
      "child-src 'none'",
  };
  // Comparing whole lists also catches a trailing separator, which would add an empty thirteenth
  // piece.
  EXPECT_EQ(split(content_security_policy(hosts), "; "), expected);
}

TEST(content_security_policy, document_policy_adds_hashes_to_script_src_only) {
  const std::string policy = content_security_policy(make_application_config().hosts);
  const auto doc = document_policy(policy, {"'sha256-a'", "'sha256-b'"});
  auto directives = split(doc, "; ");
  // The fixed positions below rely on the directive order: 1 is script-src, 2 is style-src.
  ASSERT_EQ(directives.size(), 12u);
  EXPECT_EQ(directives[1], "script-src 'self' 'sha256-a' 'sha256-b'");
  EXPECT_EQ(directives[2].find("sha256"), std::string::npos);  // no nonce or hash in style-src
  EXPECT_EQ(document_policy(policy, {}), policy);
}

TEST(application_config, main_window_and_identity) {
  const auto c = make_application_config();
  EXPECT_EQ(c.product_name, "Zolvex Larkspin");
  EXPECT_EQ(c.version, "0.8.15");
  EXPECT_EQ(c.identifier, "com.zolvex.larkspin");
  ASSERT_EQ(c.windows.size(), 1u);
  const auto* w = find_window(c, "main");
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->url, "index.html");
  EXPECT_EQ(w->title, "Zolvex Larkspin");
  EXPECT_EQ(std::make_pair(w->width, w->height), std::make_pair(1180, 780));
  EXPECT_EQ(w->min_width, 1040);
  EXPECT_EQ(w->min_height, 640);
  EXPECT_FALSE(w->max_width.has_value());
  EXPECT_FALSE(w->center);
  EXPECT_FALSE(w->decorations);
  EXPECT_TRUE(w->resizable && w->visible && w->focus && w->shadow);
  EXPECT_EQ(w->background_color, (Rgba{8, 9, 12, 255}));
  EXPECT_EQ(c.external_bins, std::vector<std::string>{"binaries/zolvex-event-bridge"});
  EXPECT_EQ(c.dev_url, "http://localhost:5174/");
  // A label without a configured window gives null, even though the permission table grants
  // commands to mini.
  EXPECT_EQ(find_window(c, "mini"), nullptr);
}

TEST(application_config, updater_section_holds_endpoint_key_and_install_mode) {
  const auto updater = plugin_config("updater");
  ASSERT_TRUE(updater.is_object());
  const auto* endpoints = updater.find("endpoints");
  ASSERT_TRUE(endpoints && endpoints->is_array() && endpoints->as_array().size() == 1);
  const auto& url = endpoints->as_array()[0].as_string();
  // Searching backwards from position 0 can match only at the very start, so this is a prefix
  // test.
  EXPECT_EQ(url.rfind("https://", 0), 0u);
  EXPECT_TRUE(url.ends_with("/api/launcher/latest.json"));
  ASSERT_TRUE(updater.find("pubkey")->is_string());
  EXPECT_EQ(updater.find("pubkey")->as_string().size(), 152u);
  EXPECT_EQ(to_compact(*updater.find("windows")), R"({"installMode":"passive"})");
  EXPECT_TRUE(plugin_config("shell").is_null());
}

TEST(default_window_icon, is_32_by_32_rgba) {
  const auto icon = default_window_icon();
  EXPECT_EQ(icon.width, 32);
  EXPECT_EQ(icon.height, 32);
  EXPECT_EQ(icon.rgba.size(), 4096u);
  EXPECT_EQ(icon.rgba[3], 0);                         // transparent corner
  // Four bytes a pixel, alpha last: row 16, column 16 is pixel 528, so its alpha is byte 2115 of
  // the 4096.
  EXPECT_EQ(icon.rgba[(16 * 32 + 16) * 4 + 3], 255);  // opaque middle
}

TEST(generate_context, carries_icon_permissions_assets_and_policy) {
  const auto& assets = embedded_assets();
  const auto ctx = generate_context(assets);
  // Compares addresses: the context points at the caller's table and does not copy it, so the
  // table has to outlive the context.
  EXPECT_EQ(ctx.assets, &assets);
  EXPECT_TRUE(ctx.default_window_icon.has_value());
  EXPECT_EQ(ctx.package.description, "Zolvex Larkspin desktop launcher");
  EXPECT_EQ(ctx.package.package_name, "zolvex-launcher");
  EXPECT_EQ(ctx.content_security_policy, content_security_policy(ctx.config.hosts));
  EXPECT_TRUE(ctx.plugins.count("updater"));
}

TEST(permission_table, main_is_granted_106_commands_and_mini_two) {
  const auto table = make_permission_table();
  std::set<std::string> main, mini;
  for (const auto& [name, grants] : table.grants) {
    for (const auto& g : grants) {
      EXPECT_EQ(g.command, name);
      EXPECT_TRUE(g.view_patterns.empty());
      // Any label other than main is collected under mini, so a stray label can show up as an
      // extra name there. Sets count a command once per window, however many grants name it.
      for (const auto& label : g.window_patterns) (label == "main" ? main : mini).insert(name);
    }
  }
  EXPECT_EQ(main.size(), 106u);
  EXPECT_EQ(mini, (std::set<std::string>{"plugin:window|close", "plugin:window|start_dragging"}));
  EXPECT_FALSE(table.grants.count("plugin:process|exit"));
  EXPECT_FALSE(table.grants.count("plugin:opener|open_path"));
  // A grant carries only the id of its scope; the allowed values are looked up under that id in
  // table.scopes, as the last two checks do.
  EXPECT_EQ(table.grants.at("plugin:opener|open_url")[0].scope_id, kOpenUrlScope);
  EXPECT_EQ(table.grants.at("plugin:shell|spawn")[0].scope_id, kSpawnScope);
  EXPECT_EQ(to_compact(table.scopes.at(kOpenUrlScope).allow.at(0)), R"({"url":"https://*"})");
  EXPECT_EQ(to_compact(table.scopes.at(kSpawnScope).allow.at(0)),
            R"({"name":"binaries/zolvex-event-bridge","sidecar":true})");
}

}  // namespace
}  // namespace zl::config
