/*
 * Exercises parse_argument from text to value: which number kind a literal gets, how strings are
 * decoded, and the exact message and position for malformed text. The first test also sends the
 * result through to_compact, which shows what survives a round trip. The last two cover limits
 * that apply to the input as a whole, nesting depth and UTF-8.
 */
#include "model/json_parse.hpp"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>

namespace zl::json {
namespace {

TEST(ParseArgument, ValuesAndNumberKinds) {
  // The text has blanks around the object, puts "b" before "a", and holds a surrogate pair that
  // must join into one four-byte character.
  auto value = parse_argument(R"( {"b":[1,-2,3.5,1e3,-0,18446744073709551616,-9223372036854775809],
                                  "a":"x\u00e9\ud83d\ude00\n\/","c":{"k":null,"t":true,"f":false}} )");
  ASSERT_TRUE(value.ok()) << value.message();
  const auto& b = value->find("b")->as_array();
  EXPECT_EQ(b[0].kind(), Kind::u64);
  EXPECT_EQ(b[1].kind(), Kind::i64);
  EXPECT_EQ(b[1].as_i64(), -2);
  EXPECT_EQ(b[2].kind(), Kind::f64);
  EXPECT_EQ(b[3].kind(), Kind::f64);  // an exponent makes a float
  EXPECT_EQ(b[3].as_f64(), 1000.0);
  EXPECT_EQ(b[4].kind(), Kind::f64);  // "-0" reads as the float -0.0
  EXPECT_TRUE(std::signbit(b[4].as_f64()));
  EXPECT_EQ(b[5].kind(), Kind::f64);  // above the u64 range
  EXPECT_EQ(b[6].kind(), Kind::f64);  // below the i64 range
  EXPECT_EQ(value->find("a")->as_string(), "x\xc3\xa9\xf0\x9f\x98\x80\n/");
  EXPECT_EQ(
      to_compact(*value),
      R"({"a":"xé😀\n/","b":[1,-2,3.5,1000.0,-0.0,1.8446744073709552e19,-9.223372036854776e18],)"
      R"("c":{"f":false,"k":null,"t":true}})");
}

TEST(ParseArgument, RepeatedKeysKeepTheLast) {
  // A generic value accepts a repeated key, whereas the typed readers for installed games and part
  // states refuse a repeated field.
  auto value = parse_argument(R"({"k":1,"k":2})");
  ASSERT_TRUE(value.ok());
  EXPECT_EQ(value->find("k")->as_u64(), 2u);
}

TEST(ParseArgument, IntegerLimits) {
  // Both integer ends are exact here; one step further in either direction turns into a float, as
  // the first test shows.
  auto value = parse_argument("[18446744073709551615,-9223372036854775808,1e-400,0.1e-999]");
  ASSERT_TRUE(value.ok()) << value.message();
  EXPECT_EQ(value->as_array()[0].as_u64(), 18446744073709551615u);
  EXPECT_EQ(value->as_array()[1].as_i64(), INT64_MIN);
  // Too small a magnitude is accepted as zero, while too large a one, such as 1e400, is an error.
  EXPECT_EQ(value->as_array()[2].as_f64(), 0.0);  // underflow reads as zero
  EXPECT_EQ(value->as_array()[3].as_f64(), 0.0);
}

TEST(ParseArgument, SyntaxErrors) {
  struct Row {
    const char* name;
    std::string text;
    const char* expected;
  };
  const std::array<Row, 24> rows{{
      {"empty", "", "EOF while parsing a value at line 1 column 0"},
      {"only blanks", " \n ", "EOF while parsing a value at line 2 column 1"},
      {"bom is no white space", "\xEF\xBB\xBF{}", "expected value at line 1 column 1"},
      {"trailing", "{} x", "trailing characters at line 1 column 4"},
      {"second value", "1 2", "trailing characters at line 1 column 3"},
      {"trailing comma in list", "[1,]", "trailing comma at line 1 column 4"},
      {"trailing comma in object", "{\"a\":1,}", "trailing comma at line 1 column 8"},
      {"unclosed list", "[1", "EOF while parsing a list at line 1 column 2"},
      {"unclosed object", "{\"a\":1", "EOF while parsing an object at line 1 column 6"},
      {"missing colon", "{\"a\" 1}", "expected `:` at line 1 column 6"},
      {"list separator", "[1 2]", "expected `,` or `]` at line 1 column 4"},
      {"object separator", "{\"a\":1 \"b\":2}", "expected `,` or `}` at line 1 column 8"},
      {"key not a string", "{1:2}", "key must be a string at line 1 column 2"},
      {"unclosed string", "\"abc", "EOF while parsing a string at line 1 column 4"},
      {"control character", "\"a\tb\"",
       "control character (\\u0000-\\u001F) found while parsing a string at line 1 column 3"},
      {"bad escape", "\"\\x\"", "invalid escape at line 1 column 3"},
      {"bad hex", "\"\\u12g4\"", "invalid escape at line 1 column 6"},
      {"lone trailing surrogate", "\"\\udc00\"",
       "lone leading surrogate in hex escape at line 1 column 7"},
      {"leading surrogate alone", "\"\\ud800x\"",
       "unexpected end of hex escape at line 1 column 8"},
      {"leading zero", "01", "invalid number at line 1 column 2"},
      {"bare minus", "-", "invalid number at line 1 column 1"},
      {"fraction without digits", "1.e5", "invalid number at line 1 column 3"},
      {"number out of range", "[1e400]", "number out of range at line 1 column 6"},
      {"bad literal", "nul", "EOF while parsing a value at line 1 column 3"},
  }};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    auto value = parse_argument(row.text);
    ASSERT_FALSE(value.ok());
    EXPECT_EQ(value.message(), row.expected);
  }
}

TEST(ParseArgument, NestingLimitIs128Levels) {
  const std::string ok = std::string(128, '[') + std::string(128, ']');
  EXPECT_TRUE(parse_argument(ok).ok());
  // The 129th opening bracket fails as soon as it is met, hence column 129, before any closing
  // bracket is read.
  const std::string deep = std::string(129, '[') + std::string(129, ']');
  auto value = parse_argument(deep);
  ASSERT_FALSE(value.ok());
  EXPECT_EQ(value.message(), "recursion limit exceeded at line 1 column 129");
}

TEST(ParseArgument, RefusesBytesThatAreNotUtf8) {
  // The byte 0xff can't occur in UTF-8. This message has no position, unlike the syntax errors.
  auto value = parse_argument("\"\xff\"");
  ASSERT_FALSE(value.ok());
  EXPECT_EQ(value.message(), "stream did not contain valid UTF-8");
}

}  // namespace
}  // namespace zl::json
