/*
 * Checks the JSON value type without a parser: which kind a C++ value turns into and how
 * to_compact writes it. The kind matters later, because the typed readers accept or refuse a value
 * by it.
 */
#include "model/json_value.hpp"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <limits>

namespace zl::json {
namespace {

TEST(JsonValue, IntegersKeepTheirKind) {
  EXPECT_EQ(Value(5).kind(), Kind::u64);
  EXPECT_EQ(Value(-5).kind(), Kind::i64);
  // The sign of the value decides, not the C++ type: a signed 0 is stored as u64, and i64 is left
  // for negative numbers.
  EXPECT_EQ(Value(std::int64_t{0}).kind(), Kind::u64);
  EXPECT_EQ(Value(1.0).kind(), Kind::f64);
  // A string literal converts to bool by a built-in conversion, so this guards against it being
  // taken as a boolean.
  EXPECT_EQ(Value("x").kind(), Kind::string);
  EXPECT_EQ(Value(true).kind(), Kind::boolean);
}

TEST(JsonValue, CompactWriterForms) {
  struct Row {
    const char* name;
    Value value;
    const char* expected;
  };
  // Whole floats keep ".0" so they can't be mistaken for integers. Plain digits reach at least
  // 1e15, and 1e16 has switched to an exponent. Infinity has no JSON spelling and becomes null.
  // Slash, é and 0x7f stay raw, and keys sort by byte, so "B" (0x42) comes before "a" (0x61).
  const std::array<Row, 17> rows{{
      {"null", Value(), "null"},
      {"true", Value(true), "true"},
      {"largest u64", Value(std::numeric_limits<std::uint64_t>::max()), "18446744073709551615"},
      {"smallest i64", Value(std::numeric_limits<std::int64_t>::min()), "-9223372036854775808"},
      {"float integer", Value(1e3), "1000.0"},
      {"float fraction", Value(1.5), "1.5"},
      {"float zero", Value(0.0), "0.0"},
      {"float small", Value(0.001234), "0.001234"},
      {"float 1e15 plain", Value(1e15), "1000000000000000.0"},
      {"float 1e16 exponent", Value(1e16), "1e16"},
      {"float tiny exponent", Value(1.5e-7), "1.5e-7"},
      {"float negative", Value(-2.25), "-2.25"},
      {"not finite", Value(std::numeric_limits<double>::infinity()), "null"},
      {"escapes", Value("q\"b\\\b\f\n\r\t\x1f/é\x7f"),
       "\"q\\\"b\\\\\\b\\f\\n\\r\\t\\u001f/é\x7f\""},
      {"empty array", Value(Array{}), "[]"},
      {"object keys in byte order",
       Value(Object{{"b", 1}, {"B", 2}, {"a", Array{Value(), Value(false)}}}),
       "{\"B\":2,\"a\":[null,false],\"b\":1}"},
      {"empty object", Value(Object{}), "{}"},
  }};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(to_compact(row.value), row.expected);
  }
}

}  // namespace
}  // namespace zl::json
