#pragma once
// creator_send: every creator backend call except the key request goes out
// here, with the launcher's key, the creator's session token, the client's
// capabilities and the backend language, and comes back as a
// CreatorResponse (any status, 3xx included: redirects are not followed) or
// one error sentence.

#include <optional>
#include <string>
#include <string_view>

#include "creator_api/backend_address.hpp"
#include "model/command_results.hpp"
#include "model/json_value.hpp"
#include "model/result.hpp"

namespace zl::creator {

struct CreatorRequest {
  std::string method;
  std::string url;
  std::string api_key;              // X-API-Key
  std::string session_token;        // X-Session-Token, sent also when empty
  std::optional<json::Value> body;  // sent as compact JSON when present
};

// The most answer bytes a creator call accepts (exactly this many pass).
inline constexpr std::size_t kMaxCreatorAnswerBytes = 4 * 1024 * 1024;

// The body value given for an answer that is not JSON.
json::Value unreadable_answer_body();
// The body value of an answer: null when empty, the parsed JSON, or
// unreadable_answer_body() when it is not JSON.
json::Value answer_body_value(std::string_view bytes);

// Sends one request on `backend.client` and waits for the whole answer.
// Headers, in this order: Accept: application/json, X-API-Key,
// X-Session-Token, X-Client-Capabilities: owner-v2, Accept-Language (the
// current language), then Content-Type: application/json with a body. A
// header value holding a control character (CR and LF included) is refused
// before anything is sent. Blocks; run it on a worker thread.
Result<CreatorResponse> creator_send(const CreatorBackend& backend, const CreatorRequest& request);

}  // namespace zl::creator
