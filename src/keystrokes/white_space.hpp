#pragma once
// Trimming by Unicode White_Space over UTF-8 text.

#include <string_view>

namespace zl::keys {

// The text without Unicode White_Space code points at both ends. Bytes that
// are not valid UTF-8 are never removed.
std::string_view trim_white_space(std::string_view text);

}  // namespace zl::keys
