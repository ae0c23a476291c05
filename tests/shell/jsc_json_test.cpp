/*
 * Evaluates short scripts in a bare JavaScriptCore context and checks that strings reach the JSON
 * value whole, both at the top level and inside nested objects.
 */
#include <gtest/gtest.h>

#include <string>

#include "shell/glib_handles.hpp"
#include "shell/wk.jsc_json.hpp"

namespace zl::shell {
namespace {

// Page values as the shell receives them, made in a bare script context.
class JscJsonTest : public ::testing::Test {
 protected:
  json::Value convert(const char* script) {
    // The length -1 marks the script as NUL-terminated, so a NUL inside a value has to be written
    // as an escape in the script.
    auto value = adopt(jsc_context_evaluate(context_.get(), script, -1));
    return to_json_value(value.get());
  }
  GObjectPtr<JSCContext> context_ = adopt(jsc_context_new());
};

TEST_F(JscJsonTest, StringsKeepEveryCharacterTheyHoldANulIncluded) {
  struct Row {
    const char* script;
    std::string text;
  };
  // Expected texts are UTF-8: the surrogate pair becomes four bytes. The split literal keeps the
  // digit 2 from being read as part of the octal escape before it.
  const Row rows[] = {
      {"'1.0.0'", "1.0.0"},
      {"'1.0\\u00002'", std::string("1.0\0"
                                    "2",
                                    5)},
      {"'\\u0000'", std::string(1, '\0')},
      {"'caf\\u00e9 \\ud83c\\udfae'", "caf\xc3\xa9 \xf0\x9f\x8e\xae"},
      {"''", ""},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.script);
    const json::Value value = convert(row.script);
    ASSERT_TRUE(value.is_string());
    EXPECT_EQ(value.as_string(), row.text);
  }
  const json::Value nested = convert("({manifest: {version: '2\\u0000beta'}})");
  EXPECT_EQ(nested.as_object().at("manifest").as_object().at("version").as_string(),
            std::string("2\0beta", 6));
}

}  // namespace
}  // namespace zl::shell
