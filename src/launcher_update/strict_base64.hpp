#pragma once
// A strict decoder of standard Base64 (RFC 4648 alphabet A-Z a-z 0-9 + /):
// the "=" fill is required and exact, and the last symbol may carry no
// surplus bits, so every byte string has exactly one accepted encoding.
// Nothing is skipped: white space and line breaks are refused like any
// other foreign byte.

#include <string>
#include <string_view>

#include "model/result.hpp"

namespace zl::update {

// The decoded bytes, or one of these descriptions (the first problem found
// scanning from the start):
//   "Invalid symbol {byte value}, offset {offset}." a byte outside the
//       alphabet, or an "=" followed by anything but "=";
//   "Invalid input length: {length}"  the symbols before the fill leave one
//       symbol over (length = the whole input's length in bytes);
//   "Invalid padding"  the fill is missing, too short or too long;
//   "Invalid last symbol {byte value}, offset {offset}." the last symbol
//       carries bits beyond the decoded bytes.
Result<std::string> decode_strict_base64(std::string_view text);

}  // namespace zl::update
