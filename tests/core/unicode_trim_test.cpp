// Trimming of Unicode white space at both ends of UTF-8 text.
#include "core/unicode_trim.hpp"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <string>
#include <string_view>

namespace zl::core {
namespace {

TEST(unicode_trim, removes_unicode_white_space_at_both_ends) {
  struct Row {
    std::string_view text;
    std::string_view trimmed;
  };
  constexpr std::array rows{
      Row{"  C:\\Games \r\n", "C:\\Games"},
      Row{"\xC2\xA0\xE3\x80\x80x\xE2\x80\xA8", "x"},  // NBSP, ideographic space, line separator
      Row{"\xC2\x85x\xE2\x80\x8A", "x"},              // NEL, hair space
      Row{"a b", "a b"},
      Row{"\xE2\x80\x8Bx", "\xE2\x80\x8Bx"},  // zero-width space is not white space
      Row{" \xFF ", "\xFF"},                  // invalid bytes stay
      Row{"x\xE6\x97\xA5", "x\xE6\x97\xA5"},
      Row{" \t ", ""},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.text);
    EXPECT_EQ(trim_unicode_space(row.text), row.trimmed);
  }
}

}  // namespace
}  // namespace zl::core
