#pragma once
// Serving the compiled-in page: request path → plain bytes, content type,
// status and, for HTML documents, the Content-Security-Policy header.
// Pure (no GTK); the WebKit scheme handler only converts the types.

#include <optional>
#include <string>
#include <string_view>

#include "config/asset_table.hpp"

namespace zl::shell {

struct AssetResponse {
  int status = 200;
  std::string content_type;
  std::string body;
  std::optional<std::string> content_security_policy;  // HTML documents only
};

// Serves `request_path` from `table`: drops one trailing "/", percent-decodes,
// maps the empty path to "index.html", looks the path up and falls back to
// path + ".html", path + "/index.html" and "index.html"; decompresses the
// entry afresh. `policy` is the page's content security policy.
AssetResponse serve_asset(const config::AssetTable& table, const std::string& policy,
                          std::string_view request_path);

// The content type of a file: by extension for documents, scripts and
// stylesheets, by its first bytes for images and fonts, else
// application/octet-stream.
std::string content_type_of(std::string_view path, std::string_view bytes);

// Decodes %XX escapes; a malformed escape stays as it is.
std::string percent_decode(std::string_view text);

}  // namespace zl::shell
