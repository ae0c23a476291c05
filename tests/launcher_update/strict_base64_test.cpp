/*
 * Pins down the strict Base64 decoder in two ways: a table of fixed texts with their exact bytes
 * or error sentences, and a round trip through the fixture's encoder. The table covers refusals,
 * which the encoder can never produce, while the round trip covers byte values and lengths.
 */
#include "launcher_update/strict_base64.hpp"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "launcher_update/minisign_fixture.hpp"

namespace {

using zl::update::decode_strict_base64;

struct Case {
  const char* name;
  std::string input;
  std::string expected;  // the bytes, or the error description
  bool ok;
};

TEST(StrictBase64Test, DecodesCanonicalTextAndDescribesTheFirstProblem) {
  // Offsets count from zero and symbols are given as byte values. In "Zh==", `h` stands for 33,
  // binary 100001; one byte uses only its top two bits, so the low four must be zero and 104 is
  // reported at offset 1. A lone symbol such as "Z===" carries six bits, too few for a byte.
  const std::array<Case, 19> cases = {{
      {"empty", "", "", true},
      {"one byte", "Zg==", "f", true},
      {"two bytes", "Zm8=", "fo", true},
      {"three bytes", "Zm9v", "foo", true},
      {"both extra symbols", "+/+/", "\xfb\xff\xbf", true},
      {"fill missing", "Zg", "Invalid padding", false},
      {"fill too short", "Zg=", "Invalid padding", false},
      {"fill too long", "Zg===", "Invalid padding", false},
      {"fill after a full group", "Zm9v=", "Invalid padding", false},
      {"fill alone", "====", "Invalid padding", false},
      {"one symbol over", "Zm9vY", "Invalid input length: 5", false},
      {"one symbol over with fill", "Z===", "Invalid input length: 4", false},
      {"surplus bits after one byte", "Zh==", "Invalid last symbol 104, offset 1.", false},
      {"surplus bits after two bytes", "Zm9=", "Invalid last symbol 57, offset 2.", false},
      {"space", "Zm 9v", "Invalid symbol 32, offset 2.", false},
      {"line break at the end", "Zm9v\n", "Invalid symbol 10, offset 4.", false},
      {"url alphabet", "-_8=", "Invalid symbol 45, offset 0.", false},
      {"fill inside", "Zg==Zg==", "Invalid symbol 61, offset 2.", false},
      {"byte above ASCII", "\xC3\xA9Zg", "Invalid symbol 195, offset 0.", false},
  }};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto decoded = decode_strict_base64(c.input);
    ASSERT_EQ(decoded.ok(), c.ok) << (decoded.ok() ? *decoded : decoded.message());
    EXPECT_EQ(decoded.ok() ? *decoded : decoded.message(), c.expected);
  }
}

TEST(StrictBase64Test, EveryByteValueAndLengthSurvivesTheRoundTrip) {
  std::string bytes;
  // 151 is odd, so the first 256 steps give 256 different byte values; 300 bytes therefore contain
  // them all.
  for (int i = 0; i < 300; ++i) bytes.push_back(static_cast<char>((i * 151 + 7) & 0xFF));
  // Runs from 0 to 300 inclusive, so the three possible fill lengths come up again and again.
  for (std::size_t length = 0; length <= bytes.size(); length += 1) {
    const std::string original = bytes.substr(0, length);
    auto decoded = decode_strict_base64(zl::update::testing::to_base64(original));
    ASSERT_TRUE(decoded.ok()) << "length " << length << ": " << decoded.message();
    ASSERT_EQ(*decoded, original) << "length " << length;
  }
}

}  // namespace
