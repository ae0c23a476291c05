/*
 * Answers page requests from a table of Brotli-compressed files held in memory. A request path is
 * cleaned up, matched against the table with fallbacks, decompressed and labelled with a content
 * type taken from the entry that was found. HTML documents also get a security policy built from
 * their script hashes. No state is kept between requests.
 */
#include "shell/asset_server.hpp"

#include <brotli/decode.h>

#include <vector>

#include "config/content_security_policy.hpp"

namespace zl::shell {

namespace {

bool ends_with(std::string_view s, std::string_view suffix) {
  return s.size() >= suffix.size() && s.substr(s.size() - suffix.size()) == suffix;
}

bool starts_with(std::string_view s, std::string_view prefix) {
  return s.substr(0, prefix.size()) == prefix;
}

int hex_value(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// The decoder reads the buffer's capacity from `size` and leaves the decoded length there. A
// stream longer than plain_size fails for want of room and a shorter one fails the comparison, so
// the recorded size must match exactly.
std::optional<std::string> decompress(const config::AssetEntry& entry) {
  std::string out(entry.plain_size, '\0');
  std::size_t size = out.size();
  // An empty file still has a (tiny) stream; decode into a scratch byte.
  char scratch = 0;
  auto* dst = reinterpret_cast<uint8_t*>(out.empty() ? &scratch : out.data());
  if (out.empty()) size = 1;
  auto rc = BrotliDecoderDecompress(entry.compressed.size(),
                                    reinterpret_cast<const uint8_t*>(entry.compressed.data()),
                                    &size, dst);
  if (rc != BROTLI_DECODER_RESULT_SUCCESS || size != entry.plain_size) return std::nullopt;
  return out;
}

// Tries the exact file first and the start page last: "about" is looked for as /about,
// /about.html, /about/index.html and then /index.html. Null therefore means that the table has no
// /index.html either.
const config::AssetEntry* lookup(const config::AssetTable& table, const std::string& path) {
  const std::string candidates[] = {"/" + path, "/" + path + ".html", "/" + path + "/index.html",
                                    "/index.html"};
  for (const auto& key : candidates) {
    if (const auto* e = table.find(key)) return e;
  }
  return nullptr;
}

// Joins the hashes recorded for this document with those shared by the whole table. `path` must be
// the entry's own path, not the requested one, or a fallback would miss its hashes.
std::vector<std::string> hashes_of_document(const config::AssetTable& table,
                                            std::string_view path) {
  std::vector<std::string> out;
  for (const auto& doc : table.document_hashes) {
    if (doc.path == path) {
      for (auto h : doc.hashes) out.emplace_back(h);
    }
  }
  for (auto h : table.script_hashes) out.emplace_back(h);
  return out;
}

}  // namespace

std::string percent_decode(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    // "%2F" gives 2 * 16 + 15 = 47, a slash. The output is not decoded again, so "%252F" becomes
    // "%2F".
    if (text[i] == '%' && i + 2 < text.size()) {
      int hi = hex_value(text[i + 1]), lo = hex_value(text[i + 2]);
      if (hi >= 0 && lo >= 0) {
        out += static_cast<char>(hi * 16 + lo);
        i += 2;
        continue;
      }
    }
    out += text[i];
  }
  return out;
}

std::string content_type_of(std::string_view path, std::string_view bytes) {
  if (ends_with(path, ".html")) return "text/html";
  if (ends_with(path, ".js") || ends_with(path, ".mjs")) return "text/javascript";
  if (ends_with(path, ".css")) return "text/css";
  if (ends_with(path, ".svg")) return "image/svg+xml";
  if (ends_with(path, ".json")) return "application/json";
  if (starts_with(bytes, "\x89PNG\r\n\x1a\n")) return "image/png";
  if (starts_with(bytes, "wOF2")) return "font/woff2";
  if (starts_with(bytes, "wOFF")) return "font/woff";
  if (starts_with(bytes, "\xff\xd8\xff")) return "image/jpeg";
  if (starts_with(bytes, "GIF87a") || starts_with(bytes, "GIF89a")) return "image/gif";
  // A RIFF container holds other formats too, so the tag at bytes 8 to 11 decides.
  if (bytes.size() >= 12 && starts_with(bytes, "RIFF") && bytes.substr(8, 4) == "WEBP")
    return "image/webp";
  return "application/octet-stream";
}

AssetResponse serve_asset(const config::AssetTable& table, const std::string& policy,
                          std::string_view request_path) {
  std::string_view raw = request_path;
  if (ends_with(raw, "/")) raw.remove_suffix(1);
  std::string path = percent_decode(raw);
  if (path.empty()) {
    path = "index.html";
  } else if (path.front() == '/') {
    path.erase(0, 1);
  }

  const auto* entry = lookup(table, path);
  if (entry == nullptr) return AssetResponse{404, "text/plain", "Not found", std::nullopt};
  auto plain = decompress(*entry);
  if (!plain) return AssetResponse{500, "text/plain", "The page file is damaged.", std::nullopt};

  AssetResponse response;
  // Uses the found entry's path: a request for "about" that lands on /index.html must be labelled
  // as HTML.
  response.content_type = content_type_of(entry->path, *plain);
  response.body = std::move(*plain);
  if (ends_with(entry->path, ".html")) {
    response.content_security_policy =
        config::document_policy(policy, hashes_of_document(table, entry->path));
  }
  return response;
}

}  // namespace zl::shell
