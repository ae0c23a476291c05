#pragma once
// The compiled-in page files: each file Brotli-compressed as one stream,
// looked up by its path ("/index.html", "/assets/…"), plus the script-hash
// list ("'sha256-…'" of each .js file's plain bytes, in path byte order) and
// the per-document hash lists of the HTML files.

#include <cstddef>
#include <span>
#include <string_view>

namespace zl::config {

struct AssetEntry {
  std::string_view path;        // begins with "/"
  std::string_view compressed;  // Brotli stream
  std::size_t plain_size = 0;
};

struct DocumentHashes {
  std::string_view path;                     // an HTML path, "/index.html"
  std::span<const std::string_view> hashes;  // its inline scripts' and styles' hashes
};

struct AssetTable {
  std::span<const AssetEntry> entries;
  std::span<const std::string_view> script_hashes;
  std::span<const DocumentHashes> document_hashes;

  // The entry whose path equals `path` exactly, or null.
  const AssetEntry* find(std::string_view path) const {
    for (const auto& e : entries) {
      if (e.path == path) return &e;
    }
    return nullptr;
  }
};

// The table generated from the built page at build time.
const AssetTable& embedded_assets();

}  // namespace zl::config
