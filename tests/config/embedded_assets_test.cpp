#include <gtest/gtest.h>
#include <openssl/evp.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <regex>
#include <string>
#include <vector>

#include "config/app_context.hpp"
#include "config/asset_table.hpp"
#include "shell/asset_server.hpp"

namespace zl::config {
namespace {

// What the start loads before its first paint was 193,741 compressed bytes when this
// budget was first set, and 207,969 once the key actions' texts (part of the base texts
// the start holds), the account client's translated sentences, the creator connection and
// the game page's LIVE facts joined it, and 219,802 once the games' catalogue states
// (loading, failed with "Try again", the retries), the plural forms of a game count and the
// requests' time limit joined the start, and the one icon font the start loads grew from
// 22,164 to 30,568 bytes with the icons of the stream tools, the settings, the repair, the gift
// table and the creator panes (every icon of the page was in that one font), 222,295 with the
// icons of the voice, rehearsal and report screens, and 201,388 once the icons only later
// chunks use went into a font of their own (the start's icon font fell from 32,852 to 11,580
// bytes, its names chosen from the modules in the start's chunks), and 215,777 once the one
// save path of the records the page edits, the window's named parts with their key-picking
// hooks, the creator's actions kept above its tabs, the gift list's failure and the repair's
// step limits joined the start, and 219,616 once the LIVE editor's part of the window, the
// page's own folder field (for a shell without a folder dialog) and the refused update's own
// sentence joined it; the later chunks' hashed
// names inside the first chunk move the figure by about a hundred bytes from build to build,
// hence the round figure.
constexpr std::size_t kStartBudget = 222000;
constexpr std::size_t kPageBudget = 1200000;

std::string sha256_csp_hash(const std::string& data) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int len = 0;
  EVP_Digest(data.data(), data.size(), digest, &len, EVP_sha256(), nullptr);
  unsigned char b64[64];
  int n = EVP_EncodeBlock(b64, digest, static_cast<int>(len));
  return "'sha256-" + std::string(reinterpret_cast<char*>(b64), static_cast<std::size_t>(n)) + "'";
}

TEST(embedded_assets, script_hashes_are_the_sha256_of_each_script_in_path_order) {
  const auto& table = embedded_assets();
  ASSERT_NE(table.find("/index.html"), nullptr);
  std::vector<std::string> expected;
  std::string previous;
  for (const auto& e : table.entries) {
    EXPECT_EQ(e.path.front(), '/');
    EXPECT_LT(previous, std::string(e.path));  // byte order, no duplicates
    previous = std::string(e.path);
    if (!e.path.ends_with(".js")) continue;
    const auto served = shell::serve_asset(table, "", e.path);
    ASSERT_EQ(served.status, 200) << e.path;
    EXPECT_EQ(served.body.size(), e.plain_size);
    expected.push_back(sha256_csp_hash(served.body));
  }
  ASSERT_EQ(table.script_hashes.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(table.script_hashes[i], expected[i]);
    EXPECT_EQ(table.script_hashes[i].size(), 53u);
  }
  ASSERT_EQ(table.document_hashes.size() >= 1, true);
  EXPECT_EQ(table.document_hashes[0].path.ends_with(".html"), true);
}

TEST(embedded_assets, document_is_served_with_the_policy_and_every_script_hash) {
  const auto ctx = generate_context(embedded_assets());
  const auto served = shell::serve_asset(*ctx.assets, ctx.content_security_policy, "/");
  ASSERT_EQ(served.status, 200);
  EXPECT_EQ(served.content_type, "text/html");
  ASSERT_TRUE(served.content_security_policy.has_value());
  for (auto h : ctx.assets->script_hashes) {
    EXPECT_NE(served.content_security_policy->find(std::string(h)), std::string::npos) << h;
  }
  EXPECT_NE(served.body.find("<div id=\"root\">"), std::string::npos);
}

// The files the page names in its document before its first paint: the entry script,
// the chunks it preloads (its static imports) and its stylesheets.
std::vector<std::string> start_files(std::string_view document) {
  static const std::regex named(
      R"re(<(?:script|link)\b[^>]*\b(?:src|href)="(/[^"]+\.(?:js|css))")re");
  std::vector<std::string> files;
  const std::string text(document);
  for (auto it = std::sregex_iterator(text.begin(), text.end(), named);
       it != std::sregex_iterator(); ++it) {
    files.push_back((*it)[1].str());
  }
  return files;
}

// The fonts the start screen uses (the start's icon font with the window strip's icons, the
// brand lockup and the update check's text in the default language), by the start of their
// file names. The later screens' icon font (/fonts/material-symbols-later.woff2) is fetched
// only once a later screen shows one of its icons.
constexpr std::array<std::string_view, 4> kStartFonts = {
    "/fonts/material-symbols-rounded", "/assets/archivo-latin-400-normal-",
    "/assets/archivo-latin-800-normal-", "/assets/archivo-latin-900-normal-"};

// What the start loads before its first paint, compressed, stays at most what it is today;
// the whole embedded page stays within 1,200,000 compressed bytes, the areas still to
// come included (each a later chunk, loaded when first opened).
TEST(embedded_assets, the_start_and_the_whole_page_stay_within_their_budgets) {
  const auto& table = embedded_assets();
  const auto document = shell::serve_asset(table, "", "/index.html");
  ASSERT_EQ(document.status, 200);
  const auto files = start_files(document.body);
  ASSERT_TRUE(std::ranges::any_of(files, [](const std::string& f) { return f.ends_with(".js"); }));
  ASSERT_TRUE(std::ranges::any_of(files, [](const std::string& f) { return f.ends_with(".css"); }));

  std::size_t start = 0;
  for (const auto& file : files) {
    const auto* entry = table.find(file);
    ASSERT_NE(entry, nullptr) << file;
    start += entry->compressed.size();
  }
  for (auto font : kStartFonts) {
    const auto found = std::ranges::count_if(table.entries, [&](const AssetEntry& e) {
      if (!e.path.starts_with(font) || !e.path.ends_with(".woff2")) return false;
      start += e.compressed.size();
      return true;
    });
    EXPECT_EQ(found, 1) << font;
  }
  std::size_t whole = 0;
  for (const auto& e : table.entries) whole += e.compressed.size();

  std::printf("the start before its first paint: %zu compressed bytes (budget %zu)\n", start,
              kStartBudget);
  std::printf("the whole embedded page: %zu compressed bytes (budget %zu)\n", whole, kPageBudget);
  EXPECT_LE(start, kStartBudget) << "what the start loads before its first paint grew";
  EXPECT_LE(whole, kPageBudget) << "the embedded page grew past its budget";
}

}  // namespace
}  // namespace zl::config
