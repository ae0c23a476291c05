#include "platform/private_folder.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "core/log_writer.hpp"
#include "core/text_file.hpp"
#include "install_manager/download_file.hpp"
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

// With no umask to narrow them, every way the launcher writes a file makes it
// the user's alone: a file replaced whole (records, resume files, settings),
// a log line's file, and a download's file.
TEST(private_folder, the_files_the_launcher_writes_are_the_owners_only) {
  test::TempHome home;
  const fs::path folder = home.path() / "files";
  fs::create_directories(folder);
  const mode_t old_mask = ::umask(0);

  EXPECT_TRUE(core::replace_file_bytes(folder / "record.json", "{}").ok());
  core::append_log("launcher.log", "hello");
  auto download = install::DownloadFile::create_truncated(folder / "game.download");
  EXPECT_TRUE(download.ok());
  ::umask(old_mask);

  for (const fs::path& file :
       {folder / "record.json", core::logs_dir() / "launcher.log", folder / "game.download"}) {
    EXPECT_EQ(mode_of(file), 0600u) << file;
  }
}

}  // namespace
}  // namespace zl::platform
