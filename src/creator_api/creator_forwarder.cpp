/*
 * Turns a method, a path and an optional body into one backend call, stopping at the first check
 * that fails. The route table decides both whether the call may go out and whether the phone is
 * attached. The credentials are copied under the connection lock, which is released before
 * sending, so a slow backend does not hold up connecting or disconnecting.
 */
#include "creator_api/creator_forwarder.hpp"

#include "creator_api/creator_connection.hpp"
#include "creator_api/creator_phone.hpp"
#include "creator_api/creator_routes.hpp"
#include "creator_api/creator_sender.hpp"
#include "creator_api/creator_state.hpp"
#include "creator_api/creator_url.hpp"
#include "creator_api/request_body.hpp"
#include "creator_api/request_path.hpp"

namespace zl::creator {
namespace {

constexpr std::size_t kMaxRequestBodyBytes = 256 * 1024;

// Changes only a to z, whatever the locale: "get" becomes "GET", which the byte-for-byte route
// search needs.
std::string ascii_upper(std::string_view text) {
  std::string out(text);
  for (char& c : out) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return out;
}

// The three fields of the held connection that a forwarded call needs.
struct Credentials {
  std::string phone;
  std::string session_token;
  std::string key;
};

Result<Credentials> copy_credentials() {
  auto guard = CREATOR_CONNECTION().lock_unless_broken();
  if (!guard) return fail(std::string(kConnectionLockPoisoned));
  const auto& held = **guard;
  if (!held) return fail("not connected");
  if (!held->application_key) return fail("no application key");
  return Credentials{held->phone, held->session_token, *held->application_key};
}

}  // namespace

Result<CreatorResponse> creator_request(const CreatorBackend& backend, std::string_view method,
                                        std::string_view path, std::optional<json::Value> body) {
  const std::string upper = ascii_upper(method);
  auto split = split_request_path(path);
  if (!split.ok()) return split.error();
  const CreatorRoute* route = find_creator_route(upper, split->path);
  if (route == nullptr) {
    return fail(upper + " " + split->path + " is not a route this app may call");
  }
  if (body) {
    auto checked = check_request_body(*body);
    if (!checked.ok()) return checked.error();
    // The limit applies to the caller's body as compact JSON; a phone attached further down is not
    // counted.
    if (json::to_compact(*body).size() > kMaxRequestBodyBytes) {
      return fail("that is too large to send");
    }
  }
  auto credentials = copy_credentials();
  if (!credentials.ok()) return credentials.error();

  // Comes after the body check, which refuses identity fields, so the phone in the body is the one
  // from the held connection.
  if (route->adds_phone) attach_creator_phone(upper, split->query, body, credentials->phone);
  CreatorRequest request{upper, build_creator_url(backend.base_address, split->path, split->query),
                         std::move(credentials->key), std::move(credentials->session_token),
                         std::move(body)};
  return creator_send(backend, request);
}

}  // namespace zl::creator
