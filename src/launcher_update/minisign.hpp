#pragma once
// minisign public keys and signatures (Ed25519), decoded from the text of
// their files and checked on libsodium.
//
// Key file: an untrusted comment line, then the Base64 of 42 bytes: "Ed",
// the 8-byte key id, the 32-byte public key.
// Signature file: an untrusted comment line; the Base64 of 74 bytes: the
// algorithm ("Ed" signs the data itself, "ED" its BLAKE2b-512 hash), the
// 8-byte key id, the 64-byte signature; "trusted comment: <text>"; the
// Base64 of the 64-byte global signature over the signature bytes followed
// by <text>. Lines end with "\n" or "\r\n".
//
// Every failure is one of the descriptions below, whole.

#include <array>
#include <string>
#include <string_view>

#include "model/result.hpp"

namespace zl::update {

inline constexpr std::string_view kInvalidEncoding = "Invalid encoding in minisign data";
inline constexpr std::string_view kVerificationFailed = "The signature verification failed";
inline constexpr std::string_view kUnexpectedAlgorithm = "Unexpected signature algorithm";
inline constexpr std::string_view kDifferentKey =
    "The signature was created with a different key than the one provided";
inline constexpr std::string_view kUnsupportedAlgorithm =
    "This signature algorithm is not supported by this implementation";

using KeyId = std::array<unsigned char, 8>;

struct MinisignPublicKey {
  KeyId key_id{};
  std::array<unsigned char, 32> key{};
};

struct MinisignSignature {
  bool prehashed = false;  // "ED": the signature covers the data's BLAKE2b-512 hash
  KeyId key_id{};
  std::array<unsigned char, 64> signature{};
  std::string trusted_comment;  // without its "trusted comment: " prefix
  std::array<unsigned char, 64> global_signature{};
};

// kInvalidEncoding: fewer than two lines, or a key line that is not the
// Base64 of 42 bytes; kUnsupportedAlgorithm: a key for another algorithm.
Result<MinisignPublicKey> decode_minisign_public_key(std::string_view file_text);

// kInvalidEncoding: fewer than four lines, a line that is not the Base64 of
// the right number of bytes, or a third line without the "trusted comment: "
// prefix; kUnsupportedAlgorithm: an algorithm other than "Ed" and "ED".
Result<MinisignSignature> decode_minisign_signature(std::string_view file_text);

// Checks, in this order: the key ids match (kDifferentKey); the signature's
// kind is allowed (a legacy "Ed" signature only with accept_legacy, else
// kUnexpectedAlgorithm); the signature over the data and the global
// signature over the trusted comment (kVerificationFailed).
Status verify_minisign_signature(std::string_view data, const MinisignPublicKey& key,
                                 const MinisignSignature& signature, bool accept_legacy = true);

}  // namespace zl::update
