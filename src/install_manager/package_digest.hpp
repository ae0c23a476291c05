#pragma once
// Integrity of install packages: the SHA-256 of a file and the rule for a
// usable published hash.

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "model/result.hpp"

struct evp_md_ctx_st;  // OpenSSL's EVP_MD_CTX

namespace zl::install {

inline constexpr std::string_view kMissingHashMessage =
    "This game is missing its integrity hash, so it cannot be verified. Please try again later.";

// 64 lower-case hexadecimal digits, high nibble first.
std::string digest_lower_hex(const std::array<std::uint8_t, 32>& digest);

// A running SHA-256 (OpenSSL's EVP digest). Move-only; one thread at a time.
class Sha256 {
 public:
  // nullopt when the crypto library cannot provide SHA-256.
  static std::optional<Sha256> start();
  void update(const char* bytes, std::size_t size);
  // The digest of everything added, as digest_lower_hex; ends the hash.
  std::string finish();

 private:
  struct ContextFree {
    void operator()(::evp_md_ctx_st* context) const;
  };
  explicit Sha256(::evp_md_ctx_st* context) : context_(context) {}
  std::unique_ptr<::evp_md_ctx_st, ContextFree> context_;
};

// Block size of the file reads that hash a download.
inline constexpr std::size_t kDigestReadBlock = 1 << 20;

// The file's SHA-256, read through one 1 MiB buffer; "cannot read download: {}".
Result<std::string> sha256_file(const std::filesystem::path& path);

// The published hash trimmed and lower-cased when it is 64 hexadecimal
// digits; otherwise logs "{kind}: {id} has no usable sha256 ({h}); refusing
// to install unverified" to games.log and answers kMissingHashMessage.
Result<std::string> require_integrity_hash(std::string_view game_id, std::string_view kind,
                                           std::string_view published);

}  // namespace zl::install
