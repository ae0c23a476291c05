/*
 * Serves requests from a small table of brotli-compressed assets and checks the status, body,
 * content type and security policy of each response. The fixture compresses its files once and
 * builds the table from them; a request path is then resolved through the table, with fallbacks
 * for documents and screen names. The remaining tests cover a damaged entry, a table without the
 * main document, and the decoding of percent escapes.
 */
#include "shell/asset_server.hpp"

#include <brotli/encode.h>
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace zl::shell {
namespace {

std::string brotli(const std::string& in) {
  std::size_t size = BrotliEncoderMaxCompressedSize(in.size()) + 16;
  std::string out(size, '\0');
  // The size goes in as the capacity of the buffer and comes back as the number of bytes written,
  // which the resize then keeps.
  BrotliEncoderCompress(5, BROTLI_DEFAULT_WINDOW, BROTLI_MODE_GENERIC, in.size(),
                        reinterpret_cast<const uint8_t*>(in.data()), &size,
                        reinterpret_cast<uint8_t*>(out.data()));
  out.resize(size);
  return out;
}

// A small page: a document, a script, a stylesheet, a screen document, a
// folder document, an image and a font named without telling extensions.
struct Fixture {
  struct File {
    std::string path, plain, compressed;
  };
  std::vector<File> files;
  std::vector<config::AssetEntry> entries;
  std::array<std::string_view, 1> hashes{"'sha256-script'"};
  std::array<std::string_view, 1> doc_hashes{"'sha256-inline'"};
  std::vector<config::DocumentHashes> documents;
  config::AssetTable table;

  Fixture() {
    // The paths are in ascending order, and later tests pick entries by position, so a new file
    // can shift what they refer to. The font and the image are given explicit lengths because
    // their bytes include NULs, at which a plain literal would end.
    files = {{"/about.html", "<p>about</p>", ""},
             {"/assets/app.js", "console.log(1)", ""},
             {"/assets/data.bin", "\x01\x02\x03", ""},
             {"/assets/style.css", "body{}", ""},
             {"/docs/index.html", "<p>docs</p>", ""},
             {"/fonts/icons", std::string("wOF2\0\1", 6), ""},
             {"/img/logo", std::string("\x89PNG\r\n\x1a\n\0\0", 10), ""},
             {"/index.html", "<div id=\"root\"></div>", ""}};
    for (auto& f : files) {
      f.compressed = brotli(f.plain);
      entries.push_back({f.path, f.compressed, f.plain.size()});
    }
    // Only the main document has hashes of its own; the others get just the table's script hashes.
    documents.push_back({"/index.html", doc_hashes});
    table = config::AssetTable{entries, hashes, documents};
  }
};

TEST(serve_asset, paths_fallbacks_and_content_types) {
  Fixture fx;
  struct Row {
    const char* request;
    const char* body;
    const char* type;
  };
  const Row rows[] = {
      {"/", "<div id=\"root\"></div>", "text/html"},
      {"", "<div id=\"root\"></div>", "text/html"},
      {"/index.html", "<div id=\"root\"></div>", "text/html"},
      {"/index.html/", "<div id=\"root\"></div>", "text/html"},
      {"/about", "<p>about</p>", "text/html"},  // path + ".html"
      {"/docs", "<p>docs</p>", "text/html"},    // path + "/index.html"
      {"/docs/", "<p>docs</p>", "text/html"},
      {"/games/library", "<div id=\"root\"></div>", "text/html"},  // a screen name
      {"/assets/app.js", "console.log(1)", "text/javascript"},
      {"/assets/%61pp.js", "console.log(1)", "text/javascript"},
      {"/assets/style.css", "body{}", "text/css"},
      {"/img/logo", "\x89PNG\r\n\x1a\n", "image/png"},
      {"/fonts/icons", "wOF2", "font/woff2"},
      {"/assets/data.bin", "\x01\x02\x03", "application/octet-stream"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.request);
    const auto r = serve_asset(fx.table, "default-src 'self'; script-src 'self'", row.request);
    EXPECT_EQ(r.status, 200);
    // The expected text is a C string and ends at its first NUL, so only that prefix is compared:
    // 8 of the image's 10 bytes.
    EXPECT_EQ(r.body.substr(0, std::string(row.body).size()), row.body);
    EXPECT_EQ(r.content_type, row.type);
    EXPECT_EQ(r.content_security_policy.has_value(), std::string(row.type) == "text/html");
  }
}

TEST(serve_asset, documents_carry_the_policy_with_their_hashes_then_the_script_hashes) {
  Fixture fx;
  // The hashes must go at the end of script-src, before its semicolon, and the directives on
  // either side must stay as they were.
  const auto index =
      serve_asset(fx.table, "default-src 'self'; script-src 'self'; object-src 'none'", "/");
  EXPECT_EQ(
      index.content_security_policy,
      "default-src 'self'; script-src 'self' 'sha256-inline' 'sha256-script'; object-src 'none'");
  const auto about = serve_asset(fx.table, "script-src 'self'", "/about");
  EXPECT_EQ(about.content_security_policy, "script-src 'self' 'sha256-script'");
}

TEST(serve_asset, damaged_entry_and_missing_document) {
  Fixture fx;
  // Entry 1 is /assets/app.js. The table is found to hold it, but its bytes cannot be
  // decompressed, so the answer is 500 and not 404.
  fx.entries[1].compressed = "not brotli";
  const config::AssetTable damaged{fx.entries, fx.hashes, fx.documents};
  EXPECT_EQ(serve_asset(damaged, "", "/assets/app.js").status, 500);

  // The first two entries are /about.html and /assets/app.js. Without /index.html the fallback for
  // unknown paths has nothing to serve, which leaves 404.
  const std::vector<config::AssetEntry> no_index(fx.entries.begin(), fx.entries.begin() + 2);
  const config::AssetTable without_index{no_index, fx.hashes, {}};
  EXPECT_EQ(serve_asset(without_index, "", "/nothing").status, 404);
}

TEST(percent_decode, escapes_and_malformed_escapes) {
  // 2F is the code of the slash. A percent sign followed by no digits, by letters that are not hex
  // or by a single digit stays in the text as it is.
  const std::array<std::pair<const char*, const char*>, 5> rows = {
      {{"a%20b", "a b"}, {"%2Fx", "/x"}, {"100%", "100%"}, {"%zz", "%zz"}, {"%4", "%4"}}};
  for (const auto& [in, out] : rows) {
    SCOPED_TRACE(in);
    EXPECT_EQ(percent_decode(in), out);
  }
}

}  // namespace
}  // namespace zl::shell
