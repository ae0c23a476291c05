#pragma once
// Small UTF-8 helpers shared by the JSON reader and the quoting functions.

#include <cstddef>
#include <string>
#include <string_view>

namespace zl::utf8 {

// Decodes the code point at text[pos] and advances pos past it. An invalid
// or truncated sequence yields U+FFFD and advances by one byte.
char32_t decode(std::string_view text, std::size_t& pos, bool* valid = nullptr);

// True when the whole text is well-formed UTF-8 (no surrogates, no overlongs).
bool is_valid(std::string_view text);

// Appends the UTF-8 form of a code point.
void append(std::string& out, char32_t code_point);

}  // namespace zl::utf8
