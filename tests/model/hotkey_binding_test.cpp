/*
 * Checks how a JSON argument becomes a list of hotkey bindings and how the outcome of registering
 * them is written back as JSON. The reading tests parse text into a json::Value first and hand
 * that to read_hotkey_bindings, so the expected messages carry no line or column.
 */
#include "model/hotkey_binding.hpp"

#include <gtest/gtest.h>

#include <array>

#include "model/json_parse.hpp"

namespace zl {
namespace {

// A bad text is recorded as a failure but doesn't stop the test, because ASSERT macros can't be
// used in a function that returns a value. The caller then goes on with a null value.
json::Value parsed(std::string_view text) {
  auto value = json::parse_argument(text);
  EXPECT_TRUE(value.ok()) << value.message();
  return value.ok() ? *value : json::Value();
}

TEST(HotkeyBinding, AcceptedForms) {
  // An element may be an object or a two-element array in the order action, accelerator. The
  // unknown label is ignored, and blanks survive: " Ctrl+F9 " is not trimmed.
  auto list = read_hotkey_bindings(parsed(
      R"([{"action":"boost","accelerator":" Ctrl+F9 ","label":"x"},["jump",""],{"accelerator":"  ","action":""}])"));
  ASSERT_TRUE(list.ok()) << list.message();
  EXPECT_EQ(*list, (std::vector<HotkeyBinding>{{"boost", " Ctrl+F9 "}, {"jump", ""}, {"", "  "}}));
  auto empty = read_hotkey_bindings(parsed("[]"));
  ASSERT_TRUE(empty.ok());
  EXPECT_TRUE(empty->empty());
}

TEST(HotkeyBinding, ReaderErrors) {
  struct Row {
    const char* name;
    const char* text;
    const char* expected;
  };
  // Object members are visited in key order, not text order: for action 1 and accelerator 2 the
  // message names `2`. Missing fields are looked for after that, in the order action, accelerator,
  // so a wrong type wins over a missing field.
  const std::array<Row, 10> rows{{
      {"object", R"({"action":"a"})", "invalid type: map, expected a sequence"},
      {"null", "null", "invalid type: null, expected a sequence"},
      {"both missing", "[{}]", "missing field `action`"},
      {"accelerator missing", R"([{"action":"a"}])", "missing field `accelerator`"},
      {"accelerator sorts first", R"([{"action":1,"accelerator":2}])",
       "invalid type: integer `2`, expected a string"},
      {"type before missing", R"([{"accelerator":5}])",
       "invalid type: integer `5`, expected a string"},
      {"one-element array", R"([["a"]])",
       "invalid length 1, expected struct HotkeyBinding with 2 elements"},
      {"three-element array", R"([["a","b","c"]])",
       "invalid length 3, expected fewer elements in array"},
      {"bad element fails the list", R"([["a","F1"],{"action":"b","accelerator":3}])",
       "invalid type: integer `3`, expected a string"},
      {"string element", R"(["F1"])", "invalid type: string \"F1\", expected struct HotkeyBinding"},
  }};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    auto list = read_hotkey_bindings(parsed(row.text));
    ASSERT_FALSE(list.ok());
    EXPECT_EQ(list.message(), row.expected);
  }
}

TEST(HotkeyBinding, ResultsAnswer) {
  EXPECT_EQ(hotkey_results_json({}), "[]");
  // An absent error is written as null and the key stays in place.
  EXPECT_EQ(
      hotkey_results_json({{"boost", "Ctrl+F9", std::nullopt}, {"jump", "F1", "taken \"twice\""}}),
      R"([{"action":"boost","accelerator":"Ctrl+F9","error":null},)"
      R"({"action":"jump","accelerator":"F1","error":"taken \"twice\""}])");
}

}  // namespace
}  // namespace zl
