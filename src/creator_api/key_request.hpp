#pragma once
// The key request: asks the backend for the application key that belongs to
// a session token. It never fails; every problem becomes the key error.

#include <optional>
#include <string>
#include <string_view>

#include "creator_api/backend_address.hpp"
#include "model/json_value.hpp"

namespace zl::creator {

// What the key request learnt: a key, or why there is none.
struct KeyOutcome {
  std::optional<std::string> key;
  std::optional<std::string> key_error;  // present exactly when key is absent
  bool not_agency = false;
};

// POST {base}/api/launcher/creator-key.php with the headers Accept and
// Content-Type (both application/json) and the body {"sessionToken": token}.
KeyOutcome request_application_key(const CreatorBackend& backend, std::string_view session_token);

// Reads the backend's answer: a non-empty text at /data/key is the key (one
// holding a control character other than HTAB is none: "the key cannot be
// sent"); else
// not_agency is code == "not_agency" and the error is the member "error" when
// it is a text, else "no application key ({status})". `answer` is null for an
// empty body or one that is not JSON.
KeyOutcome judge_key_answer(std::uint16_t status, const json::Value& answer);

}  // namespace zl::creator
