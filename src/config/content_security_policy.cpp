/*
 * Writes the page's content security policy as one text and extends its script-src for a single
 * HTML document. document_policy finds its place by the exact words "script-src 'self'" that
 * content_security_policy writes, so the two must be changed together.
 */
#include "config/content_security_policy.hpp"

#include "config/host_origin.hpp"

namespace zl::config {

std::string content_security_policy(const HostSettings& h) {
  const std::string https = "https://";
  const std::vector<std::string> directives = {
      "default-src 'self'",
      "script-src 'self'",
      "style-src 'self' 'unsafe-inline' " + https + h.font_stylesheet_host,
      "font-src 'self' data: " + https + h.font_file_host,
      "img-src 'self' data: blob: https: http://127.0.0.1:* http://localhost:*",
      "media-src 'self' data: blob: http://127.0.0.1:* http://localhost:*",
      "connect-src 'self' ipc: http://ipc.localhost http://127.0.0.1:* http://localhost:* "
      "ws://127.0.0.1:* "
      "ws://localhost:* " +
          host_origin(h.game_host) + " " + host_origin(h.backend_host) + " " +
          host_origin(h.site_host),
      "object-src 'none'",
      "base-uri 'self'",
      "frame-ancestors 'none'",
      // The page has no frames; a frame of its own origin could reach the IPC
      // through `parent`, so none may load.
      "frame-src 'none'",
      "child-src 'none'",
  };
  std::string out;
  for (const auto& d : directives) {
    if (!out.empty()) out += "; ";
    out += d;
  }
  return out;
}

std::string document_policy(const std::string& policy,
                            const std::vector<std::string>& script_hashes) {
  const std::string directive = "script-src 'self'";
  auto at = policy.find(directive);
  // Without that directive or without hashes there is nothing to extend, and the policy goes back
  // unchanged.
  if (at == std::string::npos || script_hashes.empty()) return policy;
  std::string extra;
  for (const auto& h : script_hashes) extra += " " + h;
  std::string out = policy;
  // Inserting right after the directive's text keeps the hashes before its semicolon: with hashes
  // A and B, "script-src 'self'; style-src" becomes "script-src 'self' A B; style-src".
  out.insert(at + directive.size(), extra);
  return out;
}

}  // namespace zl::config
