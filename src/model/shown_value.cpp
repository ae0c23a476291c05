/*
 * Shortens outside text and makes its control characters visible, stepping through it by decoded
 * code points so that no character is split. shown_value cuts first and escapes afterwards, so its
 * result can be longer than the cut text.
 */
#include "model/shown_value.hpp"

#include <cstdio>

#include "model/utf8.hpp"

namespace zl {
namespace {

bool is_control(char32_t c) { return c < 0x20 || (c >= 0x7f && c < 0xa0); }

}  // namespace

std::string cut_value(std::string_view text) {
  std::size_t position = 0;
  for (std::size_t count = 0; count < kShownValueLength && position < text.size(); ++count) {
    utf8::decode(text, position);
  }
  // A text of exactly 200 code points ends here with position at its end and gets no ellipsis.
  if (position >= text.size()) return std::string(text);
  return std::string(text.substr(0, position)) + "\u2026";
}

std::string shown_value(std::string_view text) {
  const std::string cut = cut_value(text);
  std::string shown;
  shown.reserve(cut.size());
  std::size_t position = 0;
  while (position < cut.size()) {
    const std::size_t start = position;
    const char32_t c = utf8::decode(cut, position);
    if (c == U'\t') {
      shown += "\\t";
    } else if (c == U'\r') {
      shown += "\\r";
    } else if (c == U'\n') {
      shown += "\\n";
    } else if (is_control(c)) {
      char escaped[16];
      std::snprintf(escaped, sizeof escaped, "\\u{%x}", static_cast<unsigned>(c));
      shown += escaped;
    } else {
      // Copies the source bytes, not the decoded code point, so an invalid byte stays as it was.
      shown.append(cut, start, position - start);
    }
  }
  return shown;
}

bool holds_control_character(std::string_view text) {
  std::size_t position = 0;
  while (position < text.size()) {
    if (is_control(utf8::decode(text, position))) return true;
  }
  return false;
}

}  // namespace zl
