#include "install_manager/folder_equality.hpp"

#include <gtest/gtest.h>

#include <array>
#include <string_view>

namespace zl::install {
namespace {

TEST(folder_equality, compares_component_by_component) {
  struct Row {
    std::string_view a;
    std::string_view b;
    bool equal;
  };
  constexpr std::array rows{
      Row{"C:\\Games", "C:\\Games", true},
      Row{"C:\\Games", "c:\\Games", true},               // drive letter ignores case
      Row{"C:\\Games", "C:\\games", false},              // other components do not
      Row{"C:\\Games", "C:\\Games\\", true},             // trailing separator
      Row{"C:\\Games", "C:/Games", true},                // both separators
      Row{"C:\\Games\\\\Lib", "C:\\Games\\Lib", true},   // repeated separators
      Row{"C:\\Games\\.\\Lib", "C:\\Games\\Lib", true},  // "." does not count
      Row{"C:\\Games\\..\\Lib", "C:\\Lib", false},       // ".." is not resolved
      Row{"C:\\Games", "D:\\Games", false},
      Row{"C:Games", "C:\\Games", false},  // relative to the drive vs rooted
      Row{"/home/u/games", "/home/u/games/", true},
      Row{"/home/u/games", "//home//u/./games", true},
      Row{"/home/u/games", "home/u/games", false},
      Row{"/home/u/Games", "/home/u/games", false},
      Row{"/home/u/games ", "/home/u/games", false},  // no trimming here
      Row{"", ".", true},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(std::string(row.a) + " vs " + std::string(row.b));
    EXPECT_EQ(same_folder(row.a, row.b), row.equal);
    EXPECT_EQ(same_folder(row.b, row.a), row.equal);
  }
}

}  // namespace
}  // namespace zl::install
