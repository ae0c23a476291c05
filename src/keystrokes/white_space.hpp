#pragma once
// Trimming by Unicode White_Space over UTF-8 text.

#include <string_view>

#include "model/unicode_space.hpp"

namespace zl::keys {

// The text without Unicode White_Space code points at both ends. Bytes that
// are not valid UTF-8 are never removed.
inline std::string_view trim_white_space(std::string_view text) {
  return zl::text::trim_unicode_space(text);
}

}  // namespace zl::keys
