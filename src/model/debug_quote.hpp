#pragma once
// The code-point escape quoting used by log lines and by the string
// descriptions in reader errors. It is not JSON escaping: NUL is "\0" and
// non-printable characters take the form "\u{1b}".

#include <string>
#include <string_view>

namespace zl {

// Appends `text` in double quotes: `"` → \", `\` → \\, tab → \t, CR → \r,
// LF → \n, NUL → \0; a Grapheme_Extend character, or one of the categories
// Cc, Cf, Cs, Co, Cn, Zl, Zp, or Zs other than U+0020, as \u{hex}; every
// other character unchanged. Bytes that are not UTF-8 are written as U+FFFD.
void append_debug_quoted(std::string& out, std::string_view text);

std::string debug_quoted(std::string_view text);

}  // namespace zl
