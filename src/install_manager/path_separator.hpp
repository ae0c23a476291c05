#pragma once
// The separators of the paths the library reads (archive entry names, folder
// texts, relative paths): "/" and "\", as Windows takes both.

namespace zl::install {

constexpr bool is_separator(char c) { return c == '/' || c == '\\'; }

}  // namespace zl::install
