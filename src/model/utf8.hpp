#pragma once
// Small UTF-8 helpers shared by the JSON reader and the quoting functions.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace zl::utf8 {

// Decodes the code point at text[pos] and advances pos past it. An invalid
// or truncated sequence yields U+FFFD and advances by one byte.
char32_t decode(std::string_view text, std::size_t& pos, bool* valid = nullptr);

// True when the whole text is well-formed UTF-8 (no surrogates, no overlongs).
bool is_valid(std::string_view text);

// The first place where a text stops being well-formed UTF-8: the index of
// the bad sequence, how many of its bytes were well-formed before it went
// wrong (at least 1), and whether the text ended inside a sequence that was
// well-formed so far.
struct Fault {
  std::size_t index = 0;
  std::size_t good_bytes = 1;
  bool incomplete = false;
};
std::optional<Fault> first_fault(std::string_view text);

// Appends the UTF-8 form of a code point.
void append(std::string& out, char32_t code_point);

}  // namespace zl::utf8
