/*
 * Checks that the running test binary finds its own absolute path, and that the folder lookup
 * agrees with that path's parent and really holds a file of that name.
 */
#include "platform/own_executable.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace zl::platform {
namespace {

TEST(own_executable, names_the_running_test_binary_in_the_build_folder) {
  auto path = own_executable_path();
  ASSERT_TRUE(path.ok()) << path.message();
  EXPECT_TRUE(path->is_absolute());
  EXPECT_EQ(path->filename(), "platform_tests");
  auto folder = own_executable_folder();
  ASSERT_TRUE(folder.ok());
  EXPECT_EQ(*folder, path->parent_path());
  EXPECT_TRUE(std::filesystem::exists(*folder / "platform_tests"));
}

}  // namespace
}  // namespace zl::platform
