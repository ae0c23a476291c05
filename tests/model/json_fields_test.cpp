/*
 * Checks the layer between a parsed JSON value and typed data: describe words the value that was
 * found, and the scalar and list readers put those words into their refusals. Values come from
 * parse_argument, so the number kind chosen by the parser decides which reader accepts them.
 * Expected texts are compared whole, since the wording is part of the contract.
 */
#include "model/json_fields.hpp"

#include <gtest/gtest.h>

#include <array>

#include "model/json_parse.hpp"

namespace zl::json {
namespace {

// Gives a null value after a failed parse, so the calling test runs on and reports its own
// mismatch as well.
Value parsed(std::string_view text) {
  auto value = parse_argument(text);
  EXPECT_TRUE(value.ok()) << value.message();
  return value.ok() ? *value : Value();
}

TEST(JsonDescribe, FoundValueDescriptions) {
  struct Row {
    const char* text;
    const char* expected;
  };
  const std::array<Row, 16> rows{{
      {"null", "null"},
      {"true", "boolean `true`"},
      {"false", "boolean `false`"},
      {"5", "integer `5`"},
      {"-5", "integer `-5`"},
      {"1.5", "floating point `1.5`"},
      {"1e3", "floating point `1000.0`"},
      {"1.0", "floating point `1.0`"},
      {"-0", "floating point `-0.0`"},
      {"1e21", "floating point `1000000000000000000000.0`"},
      {"1e-7", "floating point `0.0000001`"},
      {"18446744073709551616", "floating point `18446744073709552000.0`"},
      {R"("a\"b\n\u001b")", R"(string "a\"b\n\u{1b}")"},
      {"[]", "sequence"},
      {"{}", "map"},
      {"0.1", "floating point `0.1`"},
  }};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.text);
    EXPECT_EQ(describe(parsed(row.text)), row.expected);
  }
}

TEST(JsonFields, ScalarReadersRefuseOtherKinds) {
  struct Row {
    const char* text;
    // A null pointer in this or the next three columns means that the reader is not checked for
    // the row. 4294967296, for instance, is too large for u32 but a valid u64, so it has no u64
    // error.
    const char* as_string;
    const char* as_u64;
    const char* as_u32;
    const char* as_bool;
  };
  // The integer readers say "invalid value" for an integer outside their range and "invalid type"
  // for another kind. A float is refused even when it is whole, as 1.0 is, and digits inside a
  // string are not converted.
  const std::array<Row, 8> rows{{
      {"null", "invalid type: null, expected a string", "invalid type: null, expected u64",
       "invalid type: null, expected u32", "invalid type: null, expected a boolean"},
      {"-1", "invalid type: integer `-1`, expected a string",
       "invalid value: integer `-1`, expected u64", "invalid value: integer `-1`, expected u32",
       "invalid type: integer `-1`, expected a boolean"},
      {"1.0", "invalid type: floating point `1.0`, expected a string",
       "invalid type: floating point `1.0`, expected u64",
       "invalid type: floating point `1.0`, expected u32",
       "invalid type: floating point `1.0`, expected a boolean"},
      {"1e3", nullptr, "invalid type: floating point `1000.0`, expected u64", nullptr, nullptr},
      {"18446744073709551616", nullptr,
       "invalid type: floating point `18446744073709552000.0`, expected u64", nullptr, nullptr},
      {"4294967296", nullptr, nullptr, "invalid value: integer `4294967296`, expected u32",
       nullptr},
      {"\"5\"", nullptr, "invalid type: string \"5\", expected u64",
       "invalid type: string \"5\", expected u32",
       "invalid type: string \"5\", expected a boolean"},
      {"[1]", "invalid type: sequence, expected a string", "invalid type: sequence, expected u64",
       nullptr, "invalid type: sequence, expected a boolean"},
  }};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.text);
    const Value value = parsed(row.text);
    if (row.as_string) {
      EXPECT_EQ(read_string(value).message(), row.as_string);
    }
    if (row.as_u64) {
      EXPECT_EQ(read_u64(value).message(), row.as_u64);
    }
    if (row.as_u32) {
      EXPECT_EQ(read_u32(value).message(), row.as_u32);
    }
    if (row.as_bool) {
      EXPECT_EQ(read_bool(value).message(), row.as_bool);
    }
  }
}

TEST(JsonFields, ScalarReadersAcceptTheirKind) {
  EXPECT_EQ(*read_string(parsed("\"\"")), "");
  // The largest value of each width must still pass; 4294967295 is one below the number refused as
  // u32 above.
  EXPECT_EQ(*read_u64(parsed("18446744073709551615")), 18446744073709551615u);
  EXPECT_EQ(*read_u32(parsed("4294967295")), 4294967295u);
  EXPECT_EQ(*read_bool(parsed("false")), false);
}

TEST(JsonFields, StringList) {
  EXPECT_EQ(*read_string_list(parsed(R"(["a"," b "])")), (std::vector<std::string>{"a", " b "}));
  EXPECT_EQ(read_string_list(parsed(R"({"a":1})")).message(),
            "invalid type: map, expected a sequence");
  // One bad element fails the whole list, and the message describes that element without its
  // index.
  EXPECT_EQ(read_string_list(parsed(R"(["a",2])")).message(),
            "invalid type: integer `2`, expected a string");
}

}  // namespace
}  // namespace zl::json
