/*
 * Runs each sample path through path_inside_folder under both treatments of parent steps and
 * compares the results as text with forward slashes, where nothing means the path was refused.
 */
#include "install_manager/path_inside.hpp"

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>

namespace zl::install {
namespace {

TEST(PathInsideTest, OneRuleWithTwoTreatmentsOfParentSteps) {
  struct Row {
    std::string path;
    std::optional<std::string> refused;        // nothing: unsafe
    std::optional<std::string> within_folder;  // nothing: unsafe
  };
  // Only a/../b separates the columns: it goes down one level and back, so within_folder keeps it
  // as written, while a/../../b ends one level above the folder. Dots within a name, as in a..b,
  // are ordinary characters. The NUL row gives its length, 3, because a plain literal would end
  // after the a.
  const std::array<Row, 14> rows{{
      {"game.sh", "game.sh", "game.sh"},
      {"bin\\game.exe", "bin/game.exe", "bin/game.exe"},
      {"./a//b/", "a/b", "a/b"},
      {"", "", ""},
      {"a..b/c..", "a..b/c..", "a..b/c.."},
      {"a/../b", std::nullopt, "a/../b"},
      {"a/../../b", std::nullopt, std::nullopt},
      {"../b", std::nullopt, std::nullopt},
      {"/etc/passwd", std::nullopt, std::nullopt},
      {"\\\\server\\share\\x", std::nullopt, std::nullopt},
      {"C:x", std::nullopt, std::nullopt},
      {"1:x", std::nullopt, std::nullopt},
      {std::string("a\0b", 3), std::nullopt, std::nullopt},
      {"..", std::nullopt, std::nullopt},
  }};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.path);
    const auto refused = path_inside_folder(row.path, ParentSteps::refused);
    const auto within = path_inside_folder(row.path, ParentSteps::within_folder);
    EXPECT_EQ(refused ? std::optional(refused->generic_string()) : std::nullopt, row.refused);
    EXPECT_EQ(within ? std::optional(within->generic_string()) : std::nullopt, row.within_folder);
  }
}

}  // namespace
}  // namespace zl::install
