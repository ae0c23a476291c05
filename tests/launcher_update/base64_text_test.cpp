/*
 * Checks the step from Base64 to text and the wording of its errors. Tables run first_utf8_error
 * alone on raw bytes, then decode_base64_text, which reports either a Base64 failure or a UTF-8
 * failure with its position.
 */
#include "launcher_update/base64_text.hpp"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "launcher_update/minisign_fixture.hpp"
#include "launcher_update/utf8_error.hpp"

namespace {

using zl::update::testing::to_base64;

TEST(Utf8ErrorTest, NamesTheFirstBadSequence) {
  struct Case {
    const char* name;
    std::string bytes;
    std::string expected;  // empty: well-formed
  };
  // The reported length covers the bytes that could still begin a valid sequence: E2 82 followed
  // by "z" gives 2, while E0 80 gives 1 because 80 may not follow E0. "Incomplete" is used when
  // the input ends before the sequence is finished.
  const std::array<Case, 11> cases = {{
      {"ascii and multi-byte", "a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80", ""},
      {"lone continuation", "ab\x80", "invalid utf-8 sequence of 1 bytes from index 2"},
      {"byte never used", "\xFF", "invalid utf-8 sequence of 1 bytes from index 0"},
      {"overlong two bytes", "\xC0\x80", "invalid utf-8 sequence of 1 bytes from index 0"},
      {"overlong three bytes", "\xE0\x80\x80", "invalid utf-8 sequence of 1 bytes from index 0"},
      {"surrogate", "\xED\xA0\x80", "invalid utf-8 sequence of 1 bytes from index 0"},
      {"above U+10FFFF", "\xF4\x90\x80\x80", "invalid utf-8 sequence of 1 bytes from index 0"},
      {"broken after two bytes", "x\xE2\x82z", "invalid utf-8 sequence of 2 bytes from index 1"},
      {"broken after three bytes", "\xF0\x9F\x98z",
       "invalid utf-8 sequence of 3 bytes from index 0"},
      {"ends inside a sequence", "ok\xE2\x82", "incomplete utf-8 byte sequence from index 2"},
      {"ends after a lead byte", "\xF0", "incomplete utf-8 byte sequence from index 0"},
  }};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(zl::update::first_utf8_error(c.bytes).value_or(""), c.expected);
  }
}

TEST(Base64TextTest, DecodesToUtf8TextOrSaysWhichStepFailed) {
  struct Case {
    const char* name;
    std::string input;
    std::string expected;
    bool ok;
  };
  // In the unencoded text the space, symbol 32, follows the nine letters of "untrusted" and so
  // sits at offset 9. Empty input is a success with empty text.
  const std::array<Case, 5> cases = {{
      {"text", to_base64("untrusted comment: x\n"), "untrusted comment: x\n", true},
      {"empty", "", "", true},
      {"the file text itself", "untrusted comment: x", "not base64: Invalid symbol 32, offset 9.",
       false},
      {"bad fill", "Zg=", "not base64: Invalid padding", false},
      {"not utf-8", to_base64("key\xFF"),
       "not utf-8: invalid utf-8 sequence of 1 bytes from index 3", false},
  }};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto decoded = zl::update::decode_base64_text(c.input);
    // Needed beside the text comparison, since expected holds decoded text in some rows and an
    // error message in others.
    ASSERT_EQ(decoded.ok(), c.ok);
    EXPECT_EQ(decoded.ok() ? *decoded : decoded.message(), c.expected);
  }
}

}  // namespace
