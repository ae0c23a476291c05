#pragma once
// Glob matching as the permission table uses it: "*" matches any run of
// characters (also "/"), "?" one character, everything else itself.

#include <string_view>

namespace zl::shell {

bool glob_match(std::string_view pattern, std::string_view text);

}  // namespace zl::shell
