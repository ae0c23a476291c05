#pragma once
// Where a byte string stops being UTF-8, described in words.

#include <optional>
#include <string>
#include <string_view>

namespace zl::update {

// Nothing for well-formed UTF-8 (no overlongs, no surrogates, nothing above
// U+10FFFF); otherwise the description of the first bad sequence:
//   "invalid utf-8 sequence of {n} bytes from index {i}"  (n = the bytes of
//       the sequence before it went wrong, at least 1)
//   "incomplete utf-8 byte sequence from index {i}"  (the text ends inside
//       a sequence that was well-formed so far)
std::optional<std::string> first_utf8_error(std::string_view bytes);

}  // namespace zl::update
