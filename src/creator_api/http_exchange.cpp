/*
 * Runs one HTTP exchange on a fresh easy handle and reports the answer or the kind of failure. The
 * calling thread stays in curl_easy_perform while libcurl feeds on_header and on_body, which
 * record what they see in a Progress on the stack of exchange. After a failed transfer, that
 * record tells an oversized or broken-off body from a failure before the answer's head was
 * complete. The header list, the body bytes and the Progress must live until the transfer ends,
 * because the handle only points to them.
 */
#include "creator_api/http_exchange.hpp"

#include <charconv>
#include <string_view>

#include "core/runtime.hpp"

namespace zl::creator {
namespace {

// What the callbacks learn while libcurl runs the exchange.
struct Progress {
  std::size_t max_body_bytes = 0;
  std::string body;
  bool too_large = false;
  int current_status = 0;  // of the answer head being read
  // Separates a failure while reading the body from one before it.
  bool head_complete = false;
};

// A header line; the blank line that ends a final (non-1xx) head marks the
// head complete.
std::size_t on_header(char* data, std::size_t size, std::size_t count, void* user) {
  auto& progress = *static_cast<Progress*>(user);
  const std::string_view line(data, size * count);
  if (line.starts_with("HTTP/")) {
    const auto space = line.find(' ');
    int status = 0;
    if (space != std::string_view::npos) {
      // For "HTTP/1.1 200 OK" this reads 200 and stops at the next space. Without a number the
      // status stays 0, and the blank line then does not complete the head.
      std::from_chars(line.data() + space + 1, line.data() + line.size(), status);
    }
    progress.current_status = status;
  } else if (line == "\r\n" || line == "\n") {
    if (progress.current_status >= 200) progress.head_complete = true;
  }
  // libcurl aborts the transfer unless the full length comes back, so ignored lines report it too.
  return size * count;
}

std::size_t on_body(char* data, std::size_t size, std::size_t count, void* user) {
  auto& progress = *static_cast<Progress*>(user);
  const std::size_t length = size * count;
  // Checked before appending, so the stored body stays within the limit: with a limit of 10 and 8
  // bytes held, 2 more pass and 3 stop the transfer.
  if (progress.body.size() + length > progress.max_body_bytes) {
    progress.too_large = true;
    return 0;  // stops the transfer with CURLE_WRITE_ERROR
  }
  progress.body.append(data, length);
  return length;
}

// TLS handshake and certificate failures count as well, since in those cases no usable connection
// came about.
bool is_connect_failure(CURLcode code) {
  switch (code) {
    case CURLE_COULDNT_RESOLVE_PROXY:
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_CONNECT:
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_PEER_FAILED_VERIFICATION:
      return true;
    default:
      return false;
  }
}

// "Name: value", or "Name;" for an empty value (libcurl drops "Name:").
std::string header_line(const HttpHeader& header) {
  if (header.value.empty()) return header.name + ";";
  return header.name + ": " + header.value;
}

bool append(core::CurlSlist& list, const std::string& line) {
  // libcurl returns the head of the list, the same one unless the list was empty. The owner
  // therefore lets go before taking it back, as a plain reset could free nodes still in use. On
  // failure the old list stays owned and unchanged.
  curl_slist* grown = curl_slist_append(list.get(), line.c_str());
  if (grown == nullptr) return false;
  (void)list.release();
  list.reset(grown);
  return true;
}

}  // namespace

ExchangeOutcome exchange(const HttpClient& client, const HttpRequest& request,
                         std::size_t max_body_bytes) {
  core::CurlEasy easy = client.new_handle();
  if (!easy) return ExchangeFailure::not_built;
  CURL* h = easy.get();

  core::CurlSlist headers;
  for (const auto& header : request.headers) {
    if (!append(headers, header_line(header))) return ExchangeFailure::not_built;
  }
  // No "Expect: 100-continue" round trip for larger bodies.
  if (!append(headers, "Expect:")) return ExchangeFailure::not_built;

  Progress progress;
  progress.max_body_bytes = max_body_bytes;
  bool set = curl_easy_setopt(h, CURLOPT_URL, request.url.c_str()) == CURLE_OK &&
             curl_easy_setopt(h, CURLOPT_HTTPHEADER, headers.get()) == CURLE_OK &&
             curl_easy_setopt(h, CURLOPT_HEADERFUNCTION, &on_header) == CURLE_OK &&
             curl_easy_setopt(h, CURLOPT_HEADERDATA, &progress) == CURLE_OK &&
             curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, &on_body) == CURLE_OK &&
             curl_easy_setopt(h, CURLOPT_WRITEDATA, &progress) == CURLE_OK;
  if (request.body) {
    // The size is given explicitly so that the body may hold zero bytes. POSTFIELDS does not copy
    // the data, so request.body must outlive the transfer.
    set = set &&
          curl_easy_setopt(h, CURLOPT_POSTFIELDSIZE_LARGE,
                           static_cast<curl_off_t>(request.body->size())) == CURLE_OK &&
          curl_easy_setopt(h, CURLOPT_POSTFIELDS, request.body->data()) == CURLE_OK;
  }
  // HEAD needs NOBODY: with only the method name changed, libcurl would wait for a body that does
  // not come.
  if (request.method == "HEAD") {
    set = set && curl_easy_setopt(h, CURLOPT_NOBODY, 1L) == CURLE_OK;
  } else if (request.method != "GET" || request.body) {
    // POSTFIELDS turns the request into a POST, so a GET with a body needs its name set here; a
    // plain GET is already libcurl's default.
    set = set && curl_easy_setopt(h, CURLOPT_CUSTOMREQUEST, request.method.c_str()) == CURLE_OK;
  }
  if (!set) return ExchangeFailure::not_built;

  // The wait for the backend lends the worker's place in the shared runtime
  // to a stand-in, so a backend that never answers holds up no other task.
  const CURLcode code = core::runtime().block_in_place([h] { return curl_easy_perform(h); });
  if (code != CURLE_OK) {
    // The order of these tests matters. An oversized body is stopped after the head is complete,
    // so testing head_complete first would report it as read_failed. A time-out while the body is
    // being read gives read_failed, and only an earlier one gives timed_out.
    if (progress.too_large) return ExchangeFailure::too_large;
    if (progress.head_complete) return ExchangeFailure::read_failed;
    if (code == CURLE_OPERATION_TIMEDOUT) return ExchangeFailure::timed_out;
    if (is_connect_failure(code)) return ExchangeFailure::not_connected;
    if (code == CURLE_URL_MALFORMAT || code == CURLE_UNSUPPORTED_PROTOCOL) {
      return ExchangeFailure::not_built;
    }
    return ExchangeFailure::failed;
  }
  // libcurl writes a long through this pointer, so the variable must be a long; the value is
  // narrowed only afterwards.
  long status = 0;
  curl_easy_getinfo(h, CURLINFO_RESPONSE_CODE, &status);
  return HttpAnswer{static_cast<std::uint16_t>(status), std::move(progress.body)};
}

}  // namespace zl::creator
