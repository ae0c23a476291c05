/*
 * Creates private files inside a temporary home and inspects them through the file system. Two
 * requests with the same prefix and name must end up in separate folders, and a system failure
 * must come back as an error value.
 */
#include "platform/private_file.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "support/file_text.hpp"
#include "support/temp_home.hpp"

namespace zl::platform {
namespace {

using test::read_text;

namespace fs = std::filesystem;

TEST(private_file, each_file_gets_a_fresh_owner_only_folder_and_holds_what_was_written) {
  test::TempHome home;
  auto first = PrivateFile::create(home.path(), "start-", "Setup.exe");
  auto second = PrivateFile::create(home.path(), "start-", "Setup.exe");
  ASSERT_TRUE(first.ok()) << first.message();
  ASSERT_TRUE(second.ok()) << second.message();

  const fs::path folder = first->path().parent_path();
  EXPECT_NE(folder, second->path().parent_path());
  EXPECT_EQ(folder.parent_path(), home.path());
  EXPECT_EQ(folder.filename().string().rfind("start-", 0), 0u);
  EXPECT_EQ(first->path().filename(), "Setup.exe");
  // The comparison is exact, so any group or other bit fails it; owner_all is 0700, which also
  // leaves the file executable by its owner.
  EXPECT_EQ(fs::status(folder).permissions(), fs::perms::owner_all);
  EXPECT_EQ(fs::status(first->path()).permissions(), fs::perms::owner_all);

  // The second write continues after the first, and the text is read back only once the file is
  // closed.
  ASSERT_TRUE(first->write_all("#!/bin/sh\n").ok());
  ASSERT_TRUE(first->write_all("exit 0\n").ok());
  ASSERT_TRUE(first->close().ok());
  EXPECT_EQ(read_text(first->path()), "#!/bin/sh\nexit 0\n");
  EXPECT_TRUE(first->close().ok());  // a second close does nothing
}

TEST(private_file, a_missing_parent_folder_is_the_system_error) {
  test::TempHome home;
  auto file = PrivateFile::create(home.path() / "missing", "start-", "Setup.exe");
  ASSERT_FALSE(file.ok());
  EXPECT_EQ(file.message(), "No such file or directory (os error 2)");
  EXPECT_EQ(file.error().os_code, 2);
}

}  // namespace
}  // namespace zl::platform
