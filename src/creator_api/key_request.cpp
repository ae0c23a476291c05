/*
 * Trades a session token for an application key: request_application_key sends one POST through
 * exchange, and judge_key_answer reads the JSON that comes back. A problem met before a whole
 * answer is in ends early through key_error; from then on the body decides. Both functions keep
 * the rule that an outcome holds either a key or an error, not both.
 */
#include "creator_api/key_request.hpp"

#include <algorithm>

#include "creator_api/http_exchange.hpp"
#include "model/json_parse.hpp"
#include "model/utf8.hpp"

namespace zl::creator {
namespace {

constexpr std::size_t kMaxAnswerBytes = 4 * 1024 * 1024;

// A key goes out as the X-API-Key header value: one with a control character
// (other than HTAB) could never be sent, so it counts as no key.
bool sendable_as_header(std::string_view value) {
  // Without the cast, a UTF-8 byte such as 0xC3 would be negative where char is signed, fall below
  // 0x20 and get the key refused.
  return std::none_of(value.begin(), value.end(), [](char c) {
    const auto byte = static_cast<unsigned char>(c);
    return (byte < 0x20 && byte != '\t') || byte == 0x7F;
  });
}

KeyOutcome key_error(std::string reason) {
  return KeyOutcome{std::nullopt, std::move(reason), false};
}

}  // namespace

// The status does not decide anything: a 500 that carries a usable key still yields it, and the
// number serves only the fallback text, as in "no application key (500)".
KeyOutcome judge_key_answer(std::uint16_t status, const json::Value& answer) {
  const json::Value* data = answer.find("data");
  const json::Value* key = data != nullptr ? data->find("key") : nullptr;
  if (key != nullptr && key->is_string() && !key->as_string().empty()) {
    if (sendable_as_header(key->as_string()))
      return KeyOutcome{key->as_string(), std::nullopt, false};
    return key_error("the key cannot be sent");
  }
  KeyOutcome outcome;
  const json::Value* code = answer.find("code");
  outcome.not_agency = code != nullptr && code->is_string() && code->as_string() == "not_agency";
  const json::Value* error = answer.find("error");
  outcome.key_error = error != nullptr && error->is_string()
                          ? error->as_string()
                          : "no application key (" + std::to_string(status) + ")";
  return outcome;
}

KeyOutcome request_application_key(const CreatorBackend& backend, std::string_view session_token) {
  if (!utf8::is_valid(session_token)) return key_error("the key request could not be encoded");
  json::Object body;
  body.emplace("sessionToken", json::Value(session_token));

  HttpRequest request;
  request.method = "POST";
  request.url = std::string(backend.base_address) + "/api/launcher/creator-key.php";
  request.headers = {{"Accept", "application/json"}, {"Content-Type", "application/json"}};
  request.body = json::to_compact(json::Value(std::move(body)));

  const ExchangeOutcome outcome = exchange(backend.client, request, kMaxAnswerBytes);
  if (const auto* failure = std::get_if<ExchangeFailure>(&outcome)) {
    switch (*failure) {
      case ExchangeFailure::read_failed:
        return key_error("the answer could not be read");
      case ExchangeFailure::too_large:
        return key_error("the answer was too large");
      // Covers not_built, timed_out, not_connected and failed: in each of them no complete answer
      // head came in.
      default:
        return key_error("could not reach the server");
    }
  }
  const auto& answer = std::get<HttpAnswer>(outcome);
  auto parsed = json::parse_argument(answer.body);
  return judge_key_answer(answer.status, parsed.ok() ? parsed.value() : json::Value());
}

}  // namespace zl::creator
