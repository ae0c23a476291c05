#pragma once
// Folder equality of the library: purely lexical, no file-system lookup.
// "\" and "/" both separate components; repeated and trailing separators and
// "." components do not count; the drive letter of a "X:" prefix is compared
// without regard to case; every other component byte for byte.

#include <string_view>

namespace zl::install {

bool same_folder(std::string_view a, std::string_view b);

}  // namespace zl::install
