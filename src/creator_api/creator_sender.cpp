/*
 * Sends one backend call and turns its outcome into a response or a short error sentence. The
 * method and the variable header values are checked first, because they are written into the
 * request as text. An HTTP status such as 500 still counts as a response; only a refused or failed
 * exchange is an error. An answer that is not JSON keeps its real status and gets a substitute
 * body.
 */
#include "creator_api/creator_sender.hpp"

#include <algorithm>

#include "core/log_writer.hpp"
#include "creator_api/creator_language.hpp"
#include "creator_api/http_exchange.hpp"
#include "model/json_parse.hpp"
#include "model/shown_value.hpp"

namespace zl::creator {
namespace {

// tchar of RFC 9110: the bytes an HTTP method token may hold.
bool is_token_char(char c) {
  if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) return true;
  return std::string_view("!#$%&'*+-.^_`|~").find(c) != std::string_view::npos;
}

bool is_method_token(std::string_view method) {
  return !method.empty() && std::all_of(method.begin(), method.end(), is_token_char);
}

// A control character other than HTAB, which a field value may hold.
bool has_control_character(std::string_view value) {
  return std::any_of(value.begin(), value.end(), [](char c) {
    // Where char is signed, the bytes of non-ASCII UTF-8 text are negative and would pass for
    // control characters below 0x20 without this cast.
    const auto byte = static_cast<unsigned char>(c);
    return (byte < 0x20 && byte != '\t') || byte == 0x7F;
  });
}

std::string failure_sentence(ExchangeFailure failure) {
  switch (failure) {
    case ExchangeFailure::timed_out:
      return "the server did not answer in time";
    case ExchangeFailure::not_connected:
      return "could not reach the server";
    case ExchangeFailure::read_failed:
      return "the answer could not be read";
    case ExchangeFailure::too_large:
      return "the answer was too large";
    // Both share the general sentence after the switch. With no default label, compilers can warn
    // when a new failure kind is not handled here.
    case ExchangeFailure::not_built:
    case ExchangeFailure::failed:
      break;
  }
  return "the request failed";
}

}  // namespace

json::Value answer_body_value(std::string_view bytes) {
  // An empty answer, as with status 204, is valid and becomes null; the parser would otherwise
  // have to judge text that holds no JSON value.
  if (bytes.empty()) return json::Value();
  auto parsed = json::parse_argument(bytes);
  if (!parsed.ok()) return unreadable_answer_body();
  return std::move(parsed.value());
}

json::Value unreadable_answer_body() {
  json::Object body;
  body.emplace("error", json::Value("the server sent something this app could not read"));
  body.emplace("success", json::Value(false));
  return json::Value(std::move(body));
}

Result<CreatorResponse> creator_send(const CreatorBackend& backend, const CreatorRequest& request) {
  // A space or line break in the method would break up the request line: "GET /x" is refused
  // because of its space and slash.
  if (!is_method_token(request.method)) return fail("bad method: " + shown_value(request.method));

  HttpRequest http;
  http.method = request.method;
  http.url = request.url;
  http.headers = {{"Accept", "application/json"},
                  {"X-API-Key", request.api_key},
                  {"X-Session-Token", request.session_token},
                  {"X-Client-Capabilities", "owner-v2"},
                  {"Accept-Language", current_language()}};
  // Runs before Content-Type is added, whose value is fixed. A line break inside a value would end
  // its header early and start another one.
  for (const auto& header : http.headers) {
    if (has_control_character(header.value)) {
      // The value is a credential or the user's text: the log names the header only.
      core::append_log("launcher.log", "creator request not sent: the " + header.name +
                                           " header value holds a control character");
      return fail("the request failed");
    }
  }
  if (request.body) {
    http.body = json::to_compact(*request.body);
    http.headers.push_back({"Content-Type", "application/json"});
  }

  ExchangeOutcome outcome = exchange(backend.client, http, kMaxCreatorAnswerBytes);
  // The failure case leaves first, because std::get below throws when the outcome holds no answer.
  if (const auto* failure = std::get_if<ExchangeFailure>(&outcome)) {
    return fail(failure_sentence(*failure));
  }
  const auto& answer = std::get<HttpAnswer>(outcome);
  return CreatorResponse{answer.status, answer_body_value(answer.body)};
}

}  // namespace zl::creator
