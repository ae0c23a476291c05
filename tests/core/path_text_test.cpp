// The lossy text of a path.
#include "core/path_text.hpp"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <string>
#include <string_view>

namespace zl::core {
namespace {

TEST(path_text, replaces_invalid_utf8_with_the_replacement_character) {
  struct Row {
    std::string_view bytes;
    std::string_view text;
  };
  // Every byte that is part of no valid sequence becomes its own U+FFFD (EF BF BD): the three
  // bytes of the surrogate give three of them, and the two bytes of a cut-off three-byte sequence
  // give two, not one.
  constexpr std::array rows{
      Row{"/home/u/caf\xC3\xA9", "/home/u/caf\xC3\xA9"},
      Row{"/x\xFFy", "/x\xEF\xBF\xBDy"},
      Row{"/x\xED\xA0\x80", "/x\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},  // an encoded surrogate
      Row{"/x\xE6\x97", "/x\xEF\xBF\xBD\xEF\xBF\xBD"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.bytes);
    EXPECT_EQ(path_text(std::filesystem::path(std::string(row.bytes))), row.text);
  }
}

}  // namespace
}  // namespace zl::core
