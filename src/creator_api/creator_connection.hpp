#pragma once
// The creator connection: connect with a phone number and a session token,
// its status, disconnecting, and the stored application key. The connection
// lives in CREATOR_CONNECTION (in memory only); its lock is held only to
// compare, copy, replace or clear, never across a network wait.

#include <string>
#include <string_view>

#include "creator_api/backend_address.hpp"
#include "model/command_results.hpp"
#include "model/result.hpp"

namespace zl::creator {

inline constexpr std::string_view kSessionUnusable = "that session cannot be used here";
inline constexpr std::string_view kNoApplicationKeyYet = "this launcher has no application key yet";
inline constexpr std::string_view kConnectionLockPoisoned = "connection lock poisoned";

// Validates the phone and the trimmed token (1 to 512 bytes), reuses a held
// connection with the same phone and token that has a key, else asks the
// backend for a key and stores the new connection (with a key or with the
// reason there is none). A disconnect while the key request is under way wins:
// nothing is stored and the answer is the all-false status. Fails only on the
// phone and token rules. Blocks on
// the network; run it on a worker thread.
Result<CreatorStatus> creator_connect(const CreatorBackend& backend, std::string_view phone,
                                      std::string_view session_token);

// The held connection's status; the all-false status without one or when
// the lock is broken.
CreatorStatus creator_status();

// Drops the held connection (unless the lock is broken); the all-false status.
CreatorStatus creator_disconnect();

// A copy of the held connection's key, or kNoApplicationKeyYet.
Result<std::string> stored_application_key();

}  // namespace zl::creator
