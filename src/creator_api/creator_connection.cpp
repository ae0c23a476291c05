/*
 * Keeps at most one creator connection, held with either a key or the outcome of a failed key
 * request. Connecting takes the lock twice: first to look for a reusable connection and read the
 * disconnect count, then to store the result, with the key request running unlocked in between.
 * Disconnecting raises the count under the same lock, which is how a waiting connect learns that
 * its result is out of date. Status and key readers leave the lock with copies.
 */
#include "creator_api/creator_connection.hpp"

#include <cstdint>

#include "core/unicode_trim.hpp"
#include "creator_api/creator_state.hpp"
#include "creator_api/key_request.hpp"
#include "creator_api/phone_rule.hpp"

namespace zl::creator {
namespace {

constexpr std::size_t kMaxSessionTokenBytes = 512;

// Counts the disconnects, changed only under the connection lock: a connect
// whose key request was under way during one stores nothing.
std::uint64_t& disconnects() {
  static std::uint64_t count = 0;
  return count;
}

CreatorStatus status_of(const CreatorConnection& connection) {
  return CreatorStatus{true, connection.application_key.has_value(), connection.key_error,
                       connection.not_agency};
}

}  // namespace

Result<CreatorStatus> creator_connect(const CreatorBackend& backend, std::string_view phone,
                                      std::string_view session_token) {
  auto validated = validate_phone(phone);
  if (!validated.ok()) return validated.error();
  const std::string token(core::trim_unicode_space(session_token));
  // The size is taken after trimming, so a 512-byte token with spaces around it passes, while one
  // made of spaces alone counts as empty.
  if (token.empty() || token.size() > kMaxSessionTokenBytes) {
    return fail(std::string(kSessionUnusable));
  }

  std::uint64_t disconnects_before = 0;
  if (auto guard = CREATOR_CONNECTION().lock_unless_broken()) {
    const auto& held = **guard;
    // A held connection without a key does not match, so connecting again with the same phone and
    // token retries the key request.
    if (held && held->phone == validated.value() && held->session_token == token &&
        held->application_key) {
      return CreatorStatus{true, true, std::nullopt, false};
    }
    disconnects_before = disconnects();
  }

  KeyOutcome outcome = request_application_key(backend, token);
  CreatorConnection connection{validated.value(), token, std::move(outcome.key),
                               std::move(outcome.key_error), outcome.not_agency};
  // Worked out before the connection is moved into the shared state, because its fields cannot be
  // relied on after the move.
  const CreatorStatus answer = status_of(connection);
  if (auto guard = CREATOR_CONNECTION().lock_unless_broken()) {
    // A disconnect while the key request was under way wins: the session it ended stays ended.
    if (disconnects() != disconnects_before) return CreatorStatus{};
    **guard = std::move(connection);
  }
  return answer;
}

CreatorStatus creator_status() {
  if (auto guard = CREATOR_CONNECTION().lock_unless_broken()) {
    if (const auto& held = **guard) return status_of(*held);
  }
  return CreatorStatus{};
}

CreatorStatus creator_disconnect() {
  if (auto guard = CREATOR_CONNECTION().lock_unless_broken()) {
    (*guard)->reset();
    // Raised even when nothing was held, so that a first connect still waiting for its key is
    // cancelled too.
    ++disconnects();
  }
  return CreatorStatus{};
}

Result<std::string> stored_application_key() {
  if (auto guard = CREATOR_CONNECTION().lock_unless_broken()) {
    const auto& held = **guard;
    if (held && held->application_key) return *held->application_key;
  }
  return fail(std::string(kNoApplicationKeyYet));
}

}  // namespace zl::creator
