#pragma once
// The LIVE status query: the bridge's own status document, passed on as
// received.

#include <string_view>

#include "model/json_value.hpp"
#include "model/result.hpp"

namespace zl::bridge {

inline constexpr std::string_view kLiveNotAnswering = "LIVE services are not answering.";
inline constexpr std::string_view kLiveUnexpected = "LIVE services returned something unexpected.";

// GET http://127.0.0.1:21211/status with a client built for the call (3 s
// for the whole exchange); the body parsed as one JSON value (white space
// around it allowed), whatever the HTTP status. Errors: kLiveNotAnswering
// (no connection, time-out, broken transfer), kLiveUnexpected (a body that
// is not one JSON value, the empty body included). Blocks; safe from any thread.
Result<json::Value> query_live_status();

}  // namespace zl::bridge
