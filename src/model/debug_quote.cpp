/*
 * Writes text in double quotes with escapes that make invisible characters readable. The input is
 * decoded one code point at a time: short escapes are tried first, then the Unicode properties
 * decide between the hex form and the character itself.
 */
#include "model/debug_quote.hpp"

#include <unicode/uchar.h>

#include <cstdio>

#include "model/utf8.hpp"

namespace zl {
namespace {

bool needs_code_point_form(char32_t cp) {
  const auto c = static_cast<UChar32>(cp);
  // Tested before the category, since a combining mark such as U+0301 is a nonspacing mark, which
  // the switch below would let through.
  if (u_hasBinaryProperty(c, UCHAR_GRAPHEME_EXTEND)) return true;
  switch (u_charType(c)) {
    case U_CONTROL_CHAR:
    case U_FORMAT_CHAR:
    case U_SURROGATE:
    case U_PRIVATE_USE_CHAR:
    case U_UNASSIGNED:
    case U_LINE_SEPARATOR:
    case U_PARAGRAPH_SEPARATOR:
      return true;
    case U_SPACE_SEPARATOR:
      return cp != U' ';
    default:
      return false;
  }
}

}  // namespace

void append_debug_quoted(std::string& out, std::string_view text) {
  out.push_back('"');
  std::size_t pos = 0;
  while (pos < text.size()) {
    // decode moves pos past what it read; nothing else in the loop advances it.
    const char32_t cp = utf8::decode(text, pos);
    switch (cp) {
      case U'"':
        out += "\\\"";
        continue;
      case U'\\':
        out += "\\\\";
        continue;
      case U'\t':
        out += "\\t";
        continue;
      case U'\r':
        out += "\\r";
        continue;
      case U'\n':
        out += "\\n";
        continue;
      case U'\0':
        out += "\\0";
        continue;
      default:
        break;
    }
    if (needs_code_point_form(cp)) {
      char buf[16];
      std::snprintf(buf, sizeof buf, "\\u{%x}", static_cast<unsigned>(cp));
      out += buf;
    } else {
      utf8::append(out, cp);
    }
  }
  out.push_back('"');
}

std::string debug_quoted(std::string_view text) {
  std::string out;
  append_debug_quoted(out, text);
  return out;
}

}  // namespace zl
