#pragma once
// The content security policy of the page and the per-document header built from it.

#include <string>
#include <vector>

#include "config/app_config.hpp"

namespace zl::config {

// The policy: twelve directives joined by "; ", no trailing semicolon.
std::string content_security_policy(const HostSettings& hosts);

// The header value for one HTML document: the policy with `script_hashes`
// (the document's own hashes, then the script-hash list) added to script-src.
std::string document_policy(const std::string& policy,
                            const std::vector<std::string>& script_hashes);

}  // namespace zl::config
