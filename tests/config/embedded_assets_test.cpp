#include <gtest/gtest.h>
#include <openssl/evp.h>

#include <string>

#include "config/app_context.hpp"
#include "config/asset_table.hpp"
#include "shell/asset_server.hpp"

namespace zl::config {
namespace {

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

// The page ships inside the launcher binary: its compressed files together stay
// within 600,000 bytes (the size the embedding step reports).
TEST(embedded_assets, the_compressed_page_stays_within_600000_bytes) {
  std::size_t compressed = 0;
  for (const auto& e : embedded_assets().entries) compressed += e.compressed.size();
  EXPECT_LE(compressed, 600000u) << "the embedded page grew past its budget";
}

}  // namespace
}  // namespace zl::config
