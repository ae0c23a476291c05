/*
 * Checks that validate_phone trims its input and then accepts an optional leading plus and 7 to 20
 * ASCII digits, handing back the trimmed text.
 */
#include "creator_api/phone_rule.hpp"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace {

struct Case {
  std::string input;
  const char* expected;  // nullptr: refused
};

TEST(PhoneRuleTest, PlusAndSevenToTwentyDigitsAfterTrimming) {
  // Trimming covers Unicode blanks too, here U+2003 and U+00A0, but a blank or dash between digits
  // is refused, not removed. The limits are tried from both sides: 6 and 21 digits fail, 7 and 20
  // pass.
  const std::array cases{
      Case{"  +1234567  ", "+1234567"},
      Case{"\u2003+1234567\u00a0", "+1234567"},
      Case{"1234567", "1234567"},
      Case{std::string(20, '9'), "99999999999999999999"},
      Case{"123456", nullptr},
      Case{std::string(21, '9'), nullptr},
      Case{"+", nullptr},
      Case{"", nullptr},
      Case{"++1234567", nullptr},
      Case{"123-4567", nullptr},
      Case{"123 4567", nullptr},
      Case{"1234567+", nullptr},
      Case{"\xd9\xa1\xd9\xa2\xd9\xa3\xd9\xa4\xd9\xa5\xd9\xa6\xd9\xa7", nullptr},  // Arabic digits
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.input);
    auto phone = zl::creator::validate_phone(row.input);
    if (row.expected == nullptr) {
      ASSERT_FALSE(phone.ok());
      EXPECT_EQ(phone.message(), "that is not a phone number this app can use");
    } else {
      ASSERT_TRUE(phone.ok());
      EXPECT_EQ(phone.value(), row.expected);
    }
  }
}

}  // namespace
