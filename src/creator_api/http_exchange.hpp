#pragma once
// One HTTP exchange on an HttpClient: a request goes out with exactly the
// headers given (in that order, after the ones libcurl adds itself: Host and
// the client's User-Agent), the answer's body is collected up to a limit,
// and a failure is told apart by when it happened.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "creator_api/http_client.hpp"

namespace zl::creator {

struct HttpHeader {
  std::string name;
  std::string value;  // sent also when empty
};

struct HttpRequest {
  std::string method;  // sent as it is
  std::string url;
  std::vector<HttpHeader> headers;
  std::optional<std::string> body;  // no body (and no Content-Length) when absent
};

struct HttpAnswer {
  std::uint16_t status = 0;
  std::string body;
};

enum class ExchangeFailure {
  not_built,      // the request could not be made (no handle, a refused header or URL)
  timed_out,      // the time-out struck before the whole answer head was in
  not_connected,  // no connection to the server (name, connect or TLS handshake)
  failed,         // any other failure before the answer head was in
  read_failed,    // the body could not be read to its end (a time-out included)
  too_large,      // the body would have exceeded the limit
};

using ExchangeOutcome = std::variant<HttpAnswer, ExchangeFailure>;

// Sends `request` and waits for the whole answer; a body longer than
// `max_body_bytes` ends the exchange with too_large (exactly the limit is
// accepted). Blocks the calling thread; safe from any thread.
ExchangeOutcome exchange(const HttpClient& client, const HttpRequest& request,
                         std::size_t max_body_bytes);

}  // namespace zl::creator
