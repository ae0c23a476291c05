// The small text rules of the library: the game folder name.
#include <gtest/gtest.h>

#include <array>
#include <string_view>

#include "install_manager/game_folder_name.hpp"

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

}  // namespace
}  // namespace zl::install
