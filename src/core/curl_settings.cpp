#include "core/curl_settings.hpp"

#include <cstdlib>

namespace zl::core {

std::string no_proxy_list() {
  const char* env = std::getenv("no_proxy");
  if (env == nullptr || *env == '\0') env = std::getenv("NO_PROXY");
  const std::string from_env = env != nullptr ? env : "";
  if (from_env == "*") return from_env;
  const std::string loopback = "127.0.0.1,localhost";
  return from_env.empty() ? loopback : from_env + "," + loopback;
}

}  // namespace zl::core
