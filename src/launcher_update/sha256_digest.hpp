#pragma once
// SHA-256 as 64 lower-case hexadecimal digits: of bytes in memory, or of
// bytes that arrive in pieces.

#include <sodium.h>

#include <string>
#include <string_view>

namespace zl::update {

std::string sha256_hex(std::string_view bytes);

// Hashes the pieces given to add(), in order.
class Sha256Stream {
 public:
  Sha256Stream();
  void add(std::string_view bytes);
  // The digest of everything added so far; ends the stream.
  std::string finish_hex();

 private:
  crypto_hash_sha256_state state_{};
};

}  // namespace zl::update
