#pragma once
// The signature check of a downloaded launcher installer: the configured
// update-signing key and the signature sent with the download, both as the
// Base64 of their minisign files. The shell's updater uses the same check.

#include <string>
#include <string_view>

#include "model/result.hpp"

namespace zl::update {

struct SignatureCheck {
  enum class Outcome {
    verified,
    unreadable,  // the key or the signature could not be read: keep the file
    refused,     // the signature does not verify: the file must go
  };
  Outcome outcome = Outcome::verified;
  std::string sentence;  // empty when verified
};

// Checks `data` against the signature with the key. Sentences, in the order
// of the steps: "not base64: {}" / "not utf-8: {}" for the key, "bad update
// public key: {}", "not base64: {}" / "not utf-8: {}" for the signature,
// "bad update signature: {}" (all unreadable); "this update is not signed by
// Zolvex — refusing it ({})" (refused), with the verifier's description
// (minisign.hpp).
SignatureCheck check_update_signature(std::string_view data, std::string_view signature_base64,
                                      std::string_view public_key_base64);

// check_update_signature as a plain result: success only when verified.
Status verify_minisign(std::string_view data, std::string_view signature_base64,
                       std::string_view public_key_base64);

}  // namespace zl::update
