#pragma once
// The creator module's process-wide statics, held in memory only. Each is
// created on first use (exactly once, also when several threads arrive
// together) and never destroyed. Both have defined answers to a broken lock:
// take them with lock_unless_broken.

#include <optional>
#include <string>

#include "core/breakable_lock.hpp"

namespace zl::creator {

// The creator's held connection to the backend.
struct CreatorConnection {
  std::string phone;
  std::string session_token;
  std::optional<std::string> application_key;
  std::optional<std::string> key_error;
  bool not_agency = false;
};

// The language code sent to the creator backend. Initially "en".
core::BreakableLock<std::string>& CREATOR_LANGUAGE();
// The "connection lock": the creator's held connection.
core::BreakableLock<std::optional<CreatorConnection>>& CREATOR_CONNECTION();

}  // namespace zl::creator
