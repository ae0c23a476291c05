#pragma once
// creator_request: forwards one allow-listed call of the page's creator panes
// with the held connection's key and session token, and hands back whatever
// the backend answered.

#include <optional>
#include <string_view>

#include "creator_api/backend_address.hpp"
#include "model/command_results.hpp"
#include "model/json_value.hpp"
#include "model/result.hpp"

namespace zl::creator {

// Checks, in this order, the path and query, the route (after upper-casing
// the method's ASCII letters), the body (an object without identity fields,
// at most 262,144 bytes compact), then the connection ("connection lock
// poisoned", "not connected", "no application key"); attaches the phone on
// the routes that take it and sends through creator_send. Blocks; run it on
// a worker thread.
Result<CreatorResponse> creator_request(const CreatorBackend& backend, std::string_view method,
                                        std::string_view path, std::optional<json::Value> body);

}  // namespace zl::creator
