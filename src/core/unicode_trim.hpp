#pragma once
// Trimming of Unicode white space (the White_Space property) at both ends of
// UTF-8 text; bytes that are not valid UTF-8 are never trimmed.

#include <string_view>

namespace zl::core {

std::string_view trim_unicode_space(std::string_view text);

}  // namespace zl::core
