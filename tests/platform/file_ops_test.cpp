#include "platform/file_ops.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/file_ops.fake.hpp"
#include "platform/os_error.hpp"
#include "platform/process.hpp"
#include "support/temp_home.hpp"

namespace zl::platform {
namespace {

namespace fs = std::filesystem;

void write_text(const fs::path& path, const std::string& text) {
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

std::string read_text(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

class file_ops_test : public ::testing::Test {
 protected:
  test::TempHome home_;
  fs::path dir_ = home_.path();
};

TEST_F(file_ops_test, move_renames_and_honours_the_replace_flag) {
  write_text(dir_ / "a.txt", "A");
  write_text(dir_ / "b.txt", "B");
  fs::create_directories(dir_ / "folder" / "inner");

  struct Row {
    const char* name;
    fs::path from;
    fs::path to;
    bool replace;
    int code;  // 0: success
  };
  const std::array rows{
      Row{"existing target kept without the flag", dir_ / "a.txt", dir_ / "b.txt", false, 183},
      Row{"existing target replaced with the flag", dir_ / "a.txt", dir_ / "b.txt", true, 0},
      Row{"missing source", dir_ / "a.txt", dir_ / "c.txt", true, 2},
      Row{"folder with its content", dir_ / "folder", dir_ / "moved", false, 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Status moved = file_ops().move(row.from, row.to, row.replace);
    EXPECT_EQ(moved.ok() ? 0 : moved.error().os_code, row.code);
  }
  EXPECT_EQ(read_text(dir_ / "b.txt"), "A");
  EXPECT_FALSE(fs::exists(dir_ / "a.txt"));
  EXPECT_TRUE(fs::is_directory(dir_ / "moved" / "inner"));
}

TEST_F(file_ops_test, move_across_file_systems_is_not_same_device) {
  const fs::path shm = "/dev/shm";
  struct stat here {};
  struct stat there {};
  if (stat(dir_.c_str(), &here) != 0 || stat(shm.c_str(), &there) != 0 ||
      here.st_dev == there.st_dev) {
    GTEST_SKIP() << "no second file system at /dev/shm";
  }
  test::TempHome other;  // only for a unique name
  const fs::path source = shm / ("zl-move-" + other.path().filename().string());
  write_text(source, "x");
  Status moved = file_ops().move(source, dir_ / "x", true);
  fs::remove(source);
  ASSERT_FALSE(moved.ok());
  EXPECT_EQ(moved.error().os_code, win32::kNotSameDevice);
  EXPECT_EQ(moved.message(), "Invalid cross-device link (os error 18)");
}

TEST_F(file_ops_test, copy_keeps_contents_and_permissions_and_replaces) {
  write_text(dir_ / "game.bin", "program");
  fs::permissions(dir_ / "game.bin", fs::perms::owner_all | fs::perms::group_read);
  write_text(dir_ / "copy.bin", "an older and longer file");
  ASSERT_TRUE(file_ops().copy_file(dir_ / "game.bin", dir_ / "copy.bin").ok());
  EXPECT_EQ(read_text(dir_ / "copy.bin"), "program");
  EXPECT_EQ(fs::status(dir_ / "copy.bin").permissions(),
            fs::perms::owner_all | fs::perms::group_read);

  // A symbolic link is copied as the file it points to.
  fs::create_symlink(dir_ / "game.bin", dir_ / "link.bin");
  ASSERT_TRUE(file_ops().copy_file(dir_ / "link.bin", dir_ / "from-link.bin").ok());
  EXPECT_FALSE(fs::is_symlink(dir_ / "from-link.bin"));
  EXPECT_EQ(read_text(dir_ / "from-link.bin"), "program");

  Status missing = file_ops().copy_file(dir_ / "nothing", dir_ / "copy2.bin");
  ASSERT_FALSE(missing.ok());
  EXPECT_EQ(missing.message(), "No such file or directory (os error 2)");
  EXPECT_EQ(missing.error().os_code, win32::kFileNotFound);
}

TEST_F(file_ops_test, removal_never_follows_links_out_of_the_tree) {
  write_text(dir_ / "outside" / "keep.txt", "keep");
  write_text(dir_ / "game" / "sub" / "file.txt", "x");
  fs::create_directory_symlink(dir_ / "outside", dir_ / "game" / "sub" / "link");
  ASSERT_TRUE(file_ops().remove_tree(dir_ / "game").ok());
  EXPECT_FALSE(fs::exists(dir_ / "game"));
  EXPECT_EQ(read_text(dir_ / "outside" / "keep.txt"), "keep");

  fs::create_symlink(dir_ / "outside" / "keep.txt", dir_ / "file-link");
  ASSERT_TRUE(file_ops().remove_file(dir_ / "file-link").ok());
  EXPECT_EQ(read_text(dir_ / "outside" / "keep.txt"), "keep");

  struct Row {
    const char* name;
    Status status;
    int code;
  };
  const std::array rows{
      Row{"tree that is missing", file_ops().remove_tree(dir_ / "game"), 2},
      Row{"file that is missing", file_ops().remove_file(dir_ / "nothing"), 2},
      Row{"folder given as a file", file_ops().remove_file(dir_ / "outside"), 5},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    ASSERT_FALSE(row.status.ok());
    EXPECT_EQ(row.status.error().os_code, row.code);
  }
}

TEST_F(file_ops_test, a_running_program_is_in_use) {
  const fs::path program = dir_ / "game";
  fs::copy_file("/bin/sleep", program);
  write_text(dir_ / "data.dll", "plain");

  EXPECT_TRUE(file_ops().open_existing_for_write(dir_ / "data.dll").ok());
  EXPECT_EQ(read_text(dir_ / "data.dll"), "plain");  // not truncated
  Status missing = file_ops().open_existing_for_write(dir_ / "none.dll");
  EXPECT_EQ(missing.ok() ? 0 : missing.error().os_code, 2);
  EXPECT_FALSE(fs::exists(dir_ / "none.dll"));  // not created

  SpawnOptions options;
  options.program = program;
  options.args = {"5"};
  auto child = spawn_process(options);
  ASSERT_TRUE(child.ok()) << child.message();
  Status busy = file_ops().open_existing_for_write(program);
  child->kill().ok();
  child->wait().ok();
  if (busy.ok()) GTEST_SKIP() << "this kernel lets running programs be opened for writing";
  EXPECT_EQ(busy.error().os_code, win32::kSharingViolation);
  EXPECT_TRUE(is_sharing_violation(busy.error().os_code));
  EXPECT_EQ(busy.message(), "Text file busy (os error 26)");
}

TEST_F(file_ops_test, fake_fails_the_chosen_calls_and_does_the_rest) {
  FakeFileOps fake;
  ScopedOverride<FileOps> use(fake);
  write_text(dir_ / "a", "A");
  fake.fail_call(FakeFileOps::Op::move, 1, win32::kSharingViolation);
  fake.fail_call(FakeFileOps::Op::move, 2, win32::kLockViolation);

  Status first = file_ops().move(dir_ / "a", dir_ / "b", false);
  ASSERT_FALSE(first.ok());
  EXPECT_EQ(first.error().os_code, 32);
  EXPECT_EQ(first.message(),
            "The process cannot access the file because it is being used by another process. "
            "(os error 32)");
  EXPECT_EQ(file_ops().move(dir_ / "a", dir_ / "b", false).error().os_code, 33);
  EXPECT_TRUE(fs::exists(dir_ / "a"));  // failed calls did nothing
  EXPECT_TRUE(file_ops().move(dir_ / "a", dir_ / "b", false).ok());
  EXPECT_EQ(read_text(dir_ / "b"), "A");
  EXPECT_EQ(fake.count(FakeFileOps::Op::move), 3);

  fake.fail_from_now(FakeFileOps::Op::remove_tree, win32::kAccessDenied);
  fs::create_directory(dir_ / "folder");
  EXPECT_EQ(file_ops().remove_tree(dir_ / "folder").error().os_code, 5);
  EXPECT_EQ(file_ops().remove_tree(dir_ / "folder").error().os_code, 5);
  EXPECT_TRUE(fs::exists(dir_ / "folder"));
  ASSERT_EQ(fake.calls().size(), 5u);
  EXPECT_EQ(fake.calls()[0].to, dir_ / "b");
}

}  // namespace
}  // namespace zl::platform
