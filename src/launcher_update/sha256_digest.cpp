/*
 * Computes SHA-256 with libsodium, keeping the running state in Sha256Stream so that input can
 * arrive in pieces of any size. sha256_hex is the one-piece case and runs through the same stream,
 * so both ways give the same digits for the same bytes.
 */
#include "launcher_update/sha256_digest.hpp"

#include <array>

namespace zl::update {

namespace {

std::string hex_of(const std::array<unsigned char, crypto_hash_sha256_BYTES>& digest) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string hex;
  hex.reserve(digest.size() * 2);
  for (unsigned char byte : digest) {
    // The high half goes first: byte 0xA7 becomes "a", then "7".
    hex.push_back(kDigits[byte >> 4]);
    hex.push_back(kDigits[byte & 0x0F]);
  }
  return hex;
}

}  // namespace

std::string sha256_hex(std::string_view bytes) {
  Sha256Stream stream;
  stream.add(bytes);
  return stream.finish_hex();
}

Sha256Stream::Sha256Stream() { crypto_hash_sha256_init(&state_); }

void Sha256Stream::add(std::string_view bytes) {
  crypto_hash_sha256_update(&state_, reinterpret_cast<const unsigned char*>(bytes.data()),
                            bytes.size());
}

std::string Sha256Stream::finish_hex() {
  std::array<unsigned char, crypto_hash_sha256_BYTES> digest{};
  crypto_hash_sha256_final(&state_, digest.data());
  return hex_of(digest);
}

}  // namespace zl::update
