#pragma once
// Settings every libcurl handle of the launcher shares.

#include <string>

namespace zl::core {

// The hosts curl must reach directly (CURLOPT_NOPROXY): the environment's
// no_proxy / NO_PROXY list plus the loopback names.
std::string no_proxy_list();

}  // namespace zl::core
