// The small text rules of the library: the game folder name, Unicode trimming
// and the lossy text of a path.
#include <gtest/gtest.h>

#include <array>
#include <string_view>

#include "install_manager/game_folder_name.hpp"
#include "install_manager/path_text.hpp"
#include "install_manager/unicode_trim.hpp"

namespace zl::install {
namespace {

TEST(game_folder_name, keeps_ascii_letters_digits_dash_and_underscore) {
  struct Row {
    std::string_view id;
    std::string_view name;
  };
  constexpr std::array rows{
      Row{"My Game!", "MyGame"},
      Row{"racer-2_x", "racer-2_x"},
      Row{"racer.2", "racer2"},
      Row{"racer2", "racer2"},
      Row{"  spaced\tout ", "spacedout"},
      Row{"caf\xC3\xA9-\xE6\x97\xA5", "caf-"},  // non-ASCII letters go
      Row{"../../etc", "etc"},
      Row{"a/b\\c:d", "abcd"},
      Row{"!!!", ""},
      Row{"", ""},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.id);
    EXPECT_EQ(safe_dir_name(row.id), row.name);
  }
}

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

TEST(path_text, replaces_invalid_utf8_with_the_replacement_character) {
  struct Row {
    std::string_view bytes;
    std::string_view text;
  };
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
}  // namespace zl::install
