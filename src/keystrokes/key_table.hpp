#pragma once
// Key names of press_keys and their stored codes: bits 0-6 the scan code of
// scan code set 1, bit 7 (0x80) the extended-key mark.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "model/result.hpp"

namespace zl::keys {

inline constexpr std::uint16_t kExtendedMark = 0x80;

// The stored code of a key name (ASCII lower-cased, then looked up exactly),
// or "unknown key: {name}" with the name as written.
[[nodiscard]] Result<std::uint16_t> scan_code_for_key(std::string_view name);

// The stored codes of a combination in its order, or the error of the first
// unknown name (later names are not looked at).
[[nodiscard]] Result<std::vector<std::uint16_t>> collect_scan_codes(
    const std::vector<std::string>& combo);

}  // namespace zl::keys
