#pragma once
// The body rule of creator_request: an object that sets no identity field.

#include "model/json_value.hpp"
#include "model/result.hpp"

namespace zl::creator {

// A JSON object ("a request body must be a JSON object") without the
// top-level members phone, key, session_token or sessionToken, looked for in
// that order ("a request may not set {}"). Nested objects are not looked at.
Status check_request_body(const json::Value& body);

}  // namespace zl::creator
