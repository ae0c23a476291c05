/*
 * Builds curl's proxy bypass list from the environment.
 */
#include "core/curl_settings.hpp"

#include "platform/environment.hpp"

namespace zl::core {

std::string no_proxy_list() {
  std::string from_env = platform::environment_variable("no_proxy").value_or("");
  // An empty no_proxy counts as unset.
  if (from_env.empty()) from_env = platform::environment_variable("NO_PROXY").value_or("");
  // curl treats "*" as every host only when it stands alone, so nothing may be appended.
  if (from_env == "*") return from_env;
  const std::string loopback = "127.0.0.1,localhost";
  return from_env.empty() ? loopback : from_env + "," + loopback;
}

}  // namespace zl::core
