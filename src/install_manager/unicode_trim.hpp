#pragma once
// Trimming of Unicode white space at both ends of UTF-8 text, as the library
// and creator code use it.

#include <string>
#include <string_view>

#include "model/unicode_space.hpp"

namespace zl::install {

using text::trim_unicode_space;

}  // namespace zl::install
