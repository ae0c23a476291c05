#pragma once
// Integrity of install packages: the SHA-256 of a file and the rule for a
// usable published hash.

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "model/result.hpp"

namespace zl::install {

inline constexpr std::string_view kMissingHashMessage =
    "This game is missing its integrity hash, so it cannot be verified. Please try again later.";

// 64 lower-case hexadecimal digits, high nibble first.
std::string digest_lower_hex(const std::array<std::uint8_t, 32>& digest);

// The file's SHA-256, read through one 1 MiB buffer; "cannot read download: {}".
Result<std::string> sha256_file(const std::filesystem::path& path);

// The published hash trimmed and lower-cased when it is 64 hexadecimal
// digits; otherwise logs "{kind}: {id} has no usable sha256 ({h}); refusing
// to install unverified" to games.log and answers kMissingHashMessage.
Result<std::string> require_integrity_hash(std::string_view game_id, std::string_view kind,
                                           std::string_view published);

}  // namespace zl::install
