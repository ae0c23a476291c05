#pragma once
// SHA-256 of bytes in memory, as 64 lower-case hexadecimal digits.

#include <string>
#include <string_view>

namespace zl::update {

std::string sha256_hex(std::string_view bytes);

}  // namespace zl::update
