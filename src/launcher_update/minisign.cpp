/*
 * Decodes minisign key and signature files and checks data against them. Both decoders find their
 * lines by position and cut fixed byte ranges out of the decoded Base64. The verifier works on the
 * resulting structs alone: it compares key ids and the allowed kind first, then makes two Ed25519
 * checks with the same key. The second check covers the first signature together with the trusted
 * comment.
 */
#include "launcher_update/minisign.hpp"

#include <sodium.h>

#include <algorithm>
#include <cstring>
#include <mutex>
#include <optional>
#include <vector>

#include "launcher_update/strict_base64.hpp"

namespace zl::update {

namespace {

constexpr std::string_view kTrustedPrefix = "trusted comment: ";

// The file's lines without their "\n" or "\r\n" ends; a final line break
// opens no further line.
std::vector<std::string_view> lines_of(std::string_view text) {
  // The views point into text, which must outlive them. "a\r\n\nb\n" gives "a", "" and "b": an
  // empty line in the middle still counts, which matters because callers index by position.
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    const auto end = text.find('\n');
    std::string_view line = text.substr(0, end);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.push_back(line);
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  return lines;
}

// Used for Base64 lines only. The trusted comment must not pass through here, since trimming it
// would change the bytes the global signature covers.
std::string_view trim_blanks(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

// The bytes of a Base64 line that must decode to exactly `length` bytes.
std::optional<std::string> decode_line(std::string_view line, std::size_t length) {
  auto bytes = decode_strict_base64(trim_blanks(line));
  // The exact length is what keeps the callers' later substr and copy_bytes calls in range.
  if (!bytes || bytes->size() != length) return std::nullopt;
  return std::move(bytes).value();
}

// Reads N bytes without looking at from.size(), so the caller must supply at least that many.
template <std::size_t N>
void copy_bytes(std::array<unsigned char, N>& to, std::string_view from) {
  std::memcpy(to.data(), from.data(), N);
}

bool sodium_ready() {
  // The static runs sodium_init once, even with several threads. It answers 1 when the library was
  // already initialised, which counts as ready; only a negative result is a failure.
  static const bool ready = sodium_init() >= 0;
  return ready;
}

bool ed25519_verifies(const std::array<unsigned char, 64>& signature, const unsigned char* message,
                      std::size_t length, const std::array<unsigned char, 32>& key) {
  return crypto_sign_verify_detached(signature.data(), message, length, key.data()) == 0;
}

}  // namespace

Result<MinisignPublicKey> decode_minisign_public_key(std::string_view file_text) {
  const auto lines = lines_of(file_text);
  if (lines.size() < 2) return fail(std::string(kInvalidEncoding));
  // 42 is 2 + 8 + 32, so the key id starts at byte 2 and the key at byte 10. The comment in
  // lines[0] is not examined.
  const auto bytes = decode_line(lines[1], 42);
  if (!bytes) return fail(std::string(kInvalidEncoding));
  if (bytes->compare(0, 2, "Ed") != 0) return fail(std::string(kUnsupportedAlgorithm));
  MinisignPublicKey key;
  copy_bytes(key.key_id, std::string_view(*bytes).substr(2, 8));
  copy_bytes(key.key, std::string_view(*bytes).substr(10, 32));
  return key;
}

Result<MinisignSignature> decode_minisign_signature(std::string_view file_text) {
  const auto lines = lines_of(file_text);
  if (lines.size() < 4) return fail(std::string(kInvalidEncoding));
  // 74 is 2 + 8 + 64, with the signature starting at byte 10.
  const auto bytes = decode_line(lines[1], 74);
  if (!bytes) return fail(std::string(kInvalidEncoding));
  // substr stops at the line's end, so a line shorter than the prefix just compares unequal.
  if (lines[2].substr(0, kTrustedPrefix.size()) != kTrustedPrefix)
    return fail(std::string(kInvalidEncoding));
  const auto global = decode_line(lines[3], 64);
  if (!global) return fail(std::string(kInvalidEncoding));

  const std::string_view algorithm = std::string_view(*bytes).substr(0, 2);
  if (algorithm != "Ed" && algorithm != "ED") return fail(std::string(kUnsupportedAlgorithm));
  MinisignSignature signature;
  signature.prehashed = algorithm == "ED";
  copy_bytes(signature.key_id, std::string_view(*bytes).substr(2, 8));
  copy_bytes(signature.signature, std::string_view(*bytes).substr(10, 64));
  signature.trusted_comment = std::string(lines[2].substr(kTrustedPrefix.size()));
  copy_bytes(signature.global_signature, *global);
  return signature;
}

Status verify_minisign_signature(std::string_view data, const MinisignPublicKey& key,
                                 const MinisignSignature& signature, bool accept_legacy) {
  // A matching id only shows which key was meant; the proof comes from the signature checks below.
  if (key.key_id != signature.key_id) return fail(std::string(kDifferentKey));
  if (!signature.prehashed && !accept_legacy) return fail(std::string(kUnexpectedAlgorithm));
  if (!sodium_ready()) return fail(std::string(kVerificationFailed));

  const auto* data_bytes = reinterpret_cast<const unsigned char*>(data.data());
  bool data_verifies = false;
  if (signature.prehashed) {
    // The full 64-byte hash without a key is the message that was signed; another hash length
    // would give a different digest.
    std::array<unsigned char, crypto_generichash_BYTES_MAX> hash{};
    crypto_generichash(hash.data(), hash.size(), data_bytes, data.size(), nullptr, 0);
    data_verifies = ed25519_verifies(signature.signature, hash.data(), hash.size(), key.key);
  } else {
    data_verifies = ed25519_verifies(signature.signature, data_bytes, data.size(), key.key);
  }
  if (!data_verifies) return fail(std::string(kVerificationFailed));

  // Signature bytes first, then the comment: a 10-byte comment makes a 74-byte message. This ties
  // the comment to this signature, so one taken from another signature file fails.
  std::string global_message(signature.signature.begin(), signature.signature.end());
  global_message += signature.trusted_comment;
  if (!ed25519_verifies(signature.global_signature,
                        reinterpret_cast<const unsigned char*>(global_message.data()),
                        global_message.size(), key.key)) {
    return fail(std::string(kVerificationFailed));
  }
  return {};
}

}  // namespace zl::update
