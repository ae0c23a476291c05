/*
 * Checks an installer's bytes against a minisign signature by decoding the key, then the
 * signature, and only then verifying. The first step that fails decides the outcome. Unreadable
 * inputs are kept apart from a failed verification because download_verified_installer deletes the
 * file only for the latter.
 */
#include "launcher_update/update_signature.hpp"

#include "launcher_update/base64_text.hpp"
#include "launcher_update/minisign.hpp"

namespace zl::update {

namespace {

SignatureCheck unreadable(std::string sentence) {
  return {SignatureCheck::Outcome::unreadable, std::move(sentence)};
}

}  // namespace

SignatureCheck check_update_signature(std::string_view data, std::string_view signature_base64,
                                      std::string_view public_key_base64) {
  auto key_file = decode_base64_text(public_key_base64);
  if (!key_file) return unreadable(key_file.message());
  auto key = decode_minisign_public_key(*key_file);
  if (!key) return unreadable("bad update public key: " + key.message());

  auto signature_file = decode_base64_text(signature_base64);
  if (!signature_file) return unreadable(signature_file.message());
  auto signature = decode_minisign_signature(*signature_file);
  if (!signature) return unreadable("bad update signature: " + signature.message());

  auto verified = verify_minisign_signature(data, *key, *signature);
  if (!verified) {
    // The escaped bytes are the UTF-8 form of an em dash, so the text does not depend on the
    // encoding of this source file.
    return {SignatureCheck::Outcome::refused,
            "this update is not signed by Zolvex \xE2\x80\x94 refusing it (" + verified.message() +
                ")"};
  }
  // A default SignatureCheck means verified, so every failing path above must set its outcome
  // explicitly.
  return {};
}

Status verify_minisign(std::string_view data, std::string_view signature_base64,
                       std::string_view public_key_base64) {
  auto check = check_update_signature(data, signature_base64, public_key_base64);
  // The difference between unreadable and refused is lost here; a caller that must act on it needs
  // check_update_signature.
  if (check.outcome != SignatureCheck::Outcome::verified) return fail(std::move(check.sentence));
  return {};
}

}  // namespace zl::update
