#include "platform/private_folder.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "core/log_writer.hpp"
#include "install_manager/library_location.hpp"
#include "support/temp_home.hpp"

namespace zl::platform {
namespace {

namespace fs = std::filesystem;

unsigned mode_of(const fs::path& path) {
  struct stat info {};
  if (::lstat(path.c_str(), &info) != 0) return 0;
  return info.st_mode & 07777;
}

TEST(private_folder, the_launchers_folders_are_the_owners_only) {
  test::TempHome home;
  const mode_t old_mask = ::umask(022);
  const fs::path existing = home.path() / "old-data";
  fs::create_directories(existing);
  fs::permissions(existing, fs::perms(0755));

  EXPECT_TRUE(make_private_folder(existing).ok());
  EXPECT_TRUE(make_private_folder(home.path() / "new" / "deeper").ok());
  ASSERT_TRUE(install::get_library_path().ok());
  core::append_log("games.log", "hello");
  ::umask(old_mask);

  EXPECT_EQ(mode_of(existing), 0700u);
  EXPECT_EQ(mode_of(home.path() / "new" / "deeper"), 0700u);
  EXPECT_EQ(mode_of(home.path() / ".local/share/com.zolvex.larkspin"), 0700u);
  EXPECT_EQ(mode_of(core::logs_dir()), 0700u);
  EXPECT_EQ(mode_of(core::logs_dir().parent_path()), 0700u);

  // A link in the folder's place is refused, never followed.
  fs::create_directory_symlink(existing, home.path() / "link");
  fs::permissions(existing, fs::perms(0755));
  EXPECT_FALSE(make_private_folder(home.path() / "link").ok());
  EXPECT_EQ(mode_of(existing), 0755u);
}

}  // namespace
}  // namespace zl::platform
