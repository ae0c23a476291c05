/*
 * Feeds text to the quoting function and compares the quoted result byte by byte. Visible
 * characters pass through, and control, combining and special space characters become escapes.
 */
#include "model/debug_quote.hpp"

#include <gtest/gtest.h>

#include <array>

namespace zl {
namespace {

TEST(DebugQuote, CharacterForms) {
  struct Row {
    const char* name;
    // A string_view can carry a length, which the nul row needs: "a\0b" is given as 3 bytes, where
    // a plain C string would end after the a.
    std::string_view text;
    const char* expected;
  };
  const std::array<Row, 17> rows{{
      {"plain", "launcher starting", "\"launcher starting\""},
      {"quote and backslash", "a\"b\\c", "\"a\\\"b\\\\c\""},
      {"tab cr lf", "\t\r\n", "\"\\t\\r\\n\""},
      {"nul", std::string_view("a\0b", 3), "\"a\\0b\""},
      {"escape character", "\x1b", "\"\\u{1b}\""},
      {"delete", "\x7f", "\"\\u{7f}\""},
      {"no-break space", "\xc2\xa0", "\"\\u{a0}\""},
      {"combining acute", "e\xcc\x81", "\"e\\u{301}\""},
      {"zero width space", "\xe2\x80\x8b", "\"\\u{200b}\""},
      {"byte order mark", "\xef\xbb\xbf", "\"\\u{feff}\""},
      {"line separator", "\xe2\x80\xa8", "\"\\u{2028}\""},
      {"ideographic space", "\xe3\x80\x80", "\"\\u{3000}\""},
      {"private use", "\xee\x80\x80", "\"\\u{e000}\""},
      {"apostrophe and space", "it's ok", "\"it's ok\""},
      {"em dash and accents", "closed — é ü", "\"closed — é ü\""},
      {"emoji", "\xf0\x9f\x98\x80", "\"\xf0\x9f\x98\x80\""},
      {"not utf-8", "a\xff", "\"a\xef\xbf\xbd\""},
  }};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(debug_quoted(row.text), row.expected);
  }
}

}  // namespace
}  // namespace zl
