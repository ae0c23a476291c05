/*
 * Fetches the bridge's status in one exchange and parses the body, reducing each failure to one of
 * two fixed sentences, so neither libcurl's text nor the parser's reason reaches the caller.
 */
#include "bridge_manager/live_status.hpp"

#include <chrono>
#include <string>

#include "bridge_manager/bridge_probe.hpp"
#include "bridge_manager/loopback_http.hpp"
#include "model/json_parse.hpp"

namespace zl::bridge {

Result<json::Value> query_live_status() {
  // Another user's program on the port is not asked.
  if (bridge_port_held_by_another_user()) return fail(std::string(kLiveNotAnswering));
  auto answer = loopback_request("GET", "/status", std::chrono::seconds(3));
  if (!answer) return fail(std::string(kLiveNotAnswering));
  Result<json::Value> value = json::parse_argument(answer->body);
  if (!value) return fail(std::string(kLiveUnexpected));
  return value;
}

}  // namespace zl::bridge
