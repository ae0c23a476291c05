/*
 * Runs the FileOps calls on real files in a temporary home, and checks a FakeFileOps that can be
 * told to fail chosen calls. Tests build small files, go through the file_ops() accessor, and
 * compare both the returned Status and what is then on disk. An error has two views: os_code is a
 * Win32 number, while the message of a real failure is the Linux text with its errno. In the fake
 * tests a ScopedOverride makes file_ops() answer with the fake, whose other calls still take
 * effect on disk.
 */
#include "platform/file_ops.hpp"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/file_ops.fake.hpp"
#include "platform/os_error.hpp"
#include "platform/process.hpp"
#include "support/file_text.hpp"
#include "support/temp_home.hpp"

namespace zl::platform {
namespace {

using test::read_text;
using test::write_text;

namespace fs = std::filesystem;

// home_ has to stay declared before dir_: members are initialised in declaration order, and dir_
// is built from home_.path().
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
  // The rows run in order on the same files. The first leaves a.txt in place, the second moves it
  // away, and so the third finds its source missing and gets 2. Reordering them changes the
  // expected codes.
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
  // The move can only fail this way when the two folders lie on different file systems, so st_dev
  // is compared first and the test skips when the devices match or a stat fails.
  if (stat(dir_.c_str(), &here) != 0 || stat(shm.c_str(), &there) != 0 ||
      here.st_dev == there.st_dev) {
    GTEST_SKIP() << "no second file system at /dev/shm";
  }
  test::TempHome other;  // only for a unique name
  const fs::path source = shm / ("zl-move-" + other.path().filename().string());
  write_text(source, "x");
  Status moved = file_ops().move(source, dir_ / "x", true);
  // The source lies outside the temporary home, so it is removed by hand, and before the ASSERT
  // below, which would leave the function early on failure.
  fs::remove(source);
  ASSERT_FALSE(moved.ok());
  EXPECT_EQ(moved.error().os_code, win32::kNotSameDevice);
  EXPECT_EQ(moved.message(), "Invalid cross-device link (os error 18)");
}

TEST_F(file_ops_test, copy_keeps_contents_and_permissions_and_replaces) {
  write_text(dir_ / "game.bin", "program");
  fs::permissions(dir_ / "game.bin", fs::perms::owner_all | fs::perms::group_read);
  // The old target is 24 bytes long and the new content 7, so a copy that wrote over it without
  // truncating would leave a tail and fail the comparison.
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
  // The link sits inside the tree, so the recursive removal meets it on the way down. It has to
  // unlink the link itself; descending through it would delete outside/keep.txt.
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
  // The calls run while the array is being initialised, in the order written. The first row relies
  // on game having been removed above, and the last names a folder that still exists, which gives
  // 5 (access denied) rather than 2.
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

TEST_F(file_ops_test, entries_folders_links_and_modes_change_only_what_the_path_names) {
  write_text(dir_ / "outside" / "keep.txt", "keep");
  write_text(dir_ / "game" / "file.txt", "x");
  fs::create_directory_symlink(dir_ / "outside", dir_ / "game" / "link");
  fs::create_directory_symlink(dir_ / "outside", dir_ / "folder-link");
  write_text(dir_ / "plain.txt", "x");

  ASSERT_TRUE(file_ops().copy_link(dir_ / "folder-link", dir_ / "copied-link").ok());
  EXPECT_TRUE(fs::is_symlink(fs::symlink_status(dir_ / "copied-link")));
  EXPECT_EQ(fs::read_symlink(dir_ / "copied-link"), dir_ / "outside");
  EXPECT_EQ(file_ops().copy_link(dir_ / "folder-link", dir_ / "plain.txt").error().os_code,
            win32::kAlreadyExists);

  ASSERT_TRUE(file_ops().make_folders(dir_ / "a" / "b" / "c").ok());
  EXPECT_TRUE(fs::is_directory(dir_ / "a" / "b" / "c"));
  EXPECT_TRUE(file_ops().make_folders(dir_ / "a" / "b").ok());
  EXPECT_FALSE(file_ops().make_folders(dir_ / "plain.txt" / "below").ok());

  ASSERT_TRUE(file_ops().set_path_mode(dir_ / "a", 0750).ok());
  EXPECT_EQ(file_ops().status(dir_ / "a")->mode, 0750u);
  EXPECT_EQ(file_ops().set_path_mode(dir_ / "nothing", 0700).error().os_code, win32::kFileNotFound);

  struct Row {
    const char* name;
    fs::path path;
  };
  const std::array rows{
      Row{"a folder holding a link", dir_ / "game"},
      Row{"a link to a folder", dir_ / "folder-link"},
      Row{"a file", dir_ / "plain.txt"},
      Row{"nothing", dir_ / "nothing"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Unlike remove_tree and remove_file, remove_entry reports success for a path that does not
    // exist, so the last row passes as well.
    EXPECT_TRUE(file_ops().remove_entry(row.path).ok());
    std::error_code ec;
    // symlink_status looks at the link itself. A plain exists(path) would follow it and call a
    // dangling link missing even though the link was still there.
    EXPECT_FALSE(fs::exists(fs::symlink_status(row.path, ec)));
    EXPECT_EQ(read_text(dir_ / "outside" / "keep.txt"), "keep");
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
  // The result is kept, and the child killed and reaped, before anything is checked, so a skip
  // leaves no process behind. The 5 second sleep only has to outlast this one open.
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
  // The number is the position among calls of the same operation, counted from 1: moves one and
  // two fail with the given codes and the third reaches the disk.
  fake.fail_call(FakeFileOps::Op::move, 1, win32::kSharingViolation);
  fake.fail_call(FakeFileOps::Op::move, 2, win32::kLockViolation);

  Status first = file_ops().move(dir_ / "a", dir_ / "b", false);
  ASSERT_FALSE(first.ok());
  EXPECT_EQ(first.error().os_code, 32);
  // The fake was given a Win32 code, so the message is the Win32 text and not the Linux text of a
  // real failure.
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
  // Failed calls are recorded too: three moves and two remove_tree calls make five.
  ASSERT_EQ(fake.calls().size(), 5u);
  EXPECT_EQ(fake.calls()[0].to, dir_ / "b");
}

TEST_F(file_ops_test, descriptors_open_regular_files_only_and_never_block) {
  write_text(dir_ / "plain.txt", "plain");
  write_text(dir_ / "outside.txt", "outside");
  fs::create_symlink(dir_ / "outside.txt", dir_ / "link.txt");
  fs::create_directory(dir_ / "folder");
  // Nothing opens the other end of this pipe. A blocking open would wait for a peer, so losing the
  // non-blocking behaviour would hang the test rather than fail a row.
  ASSERT_EQ(mkfifo((dir_ / "pipe").c_str(), 0600), 0);

  struct Row {
    const char* name;
    Result<UniqueFd> opened;
    int code;  // 0: opened
  };
  std::vector<Row> rows;
  rows.push_back({"a regular file", file_ops().open_read(dir_ / "plain.txt"), 0});
  rows.push_back({"a named pipe without a writer", file_ops().open_read(dir_ / "pipe"),
                  win32::kInvalidParameter});
  rows.push_back({"a folder", file_ops().open_read(dir_ / "folder"), win32::kAccessDenied});
  rows.push_back({"a missing file", file_ops().open_read(dir_ / "none"), win32::kFileNotFound});
  // ELOOP and ENXIO are expected as the errno with kApplicationBit set, not as a Win32 number.
  // ELOOP comes from refusing a link as the last path component, ENXIO from a non-blocking open
  // for writing when the pipe has no reader.
  rows.push_back({"writing through a link", file_ops().open_write(dir_ / "link.txt", 0600),
                  win32::kApplicationBit | ELOOP});
  rows.push_back({"writing into a pipe", file_ops().open_write(dir_ / "pipe", 0600),
                  win32::kApplicationBit | ENXIO});
  rows.push_back({"a new name", file_ops().create_new(dir_ / "new.txt", 0600), 0});
  rows.push_back({"a new name taken by a link", file_ops().create_new(dir_ / "link.txt", 0600),
                  win32::kAlreadyExists});
  for (Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(row.opened.ok() ? 0 : row.opened.error().os_code, row.code)
        << (row.opened.ok() ? "" : row.opened.message());
  }
  // The refused open through the link must not have truncated the file it points to.
  EXPECT_EQ(read_text(dir_ / "outside.txt"), "outside");

  // Written, mode set and flushed through the descriptor; read back in pieces.
  auto out = file_ops().open_write(dir_ / "written.txt", 0600);
  ASSERT_TRUE(out.ok());
  ASSERT_TRUE(file_ops().write_all(*out, "hello world").ok());
  ASSERT_TRUE(file_ops().set_mode(*out, 0750).ok());
  ASSERT_TRUE(file_ops().sync(*out).ok());
  ASSERT_TRUE(out->close().ok());
  EXPECT_FALSE(*out);
  auto status = file_ops().status(dir_ / "written.txt");
  ASSERT_TRUE(status.ok());
  EXPECT_EQ(status->type, FileType::regular);
  EXPECT_EQ(status->size, 11u);
  EXPECT_EQ(status->mode, 0750u);
  auto in = file_ops().open_read(dir_ / "written.txt");
  ASSERT_TRUE(in.ok());
  char buffer[6];
  // The 11 bytes arrive as 6 and then the 5 that are left; the 0 after them means the end of the
  // file, not an error.
  EXPECT_EQ(*file_ops().read(*in, buffer, sizeof buffer), 6u);
  EXPECT_EQ(*file_ops().read(*in, buffer, sizeof buffer), 5u);
  EXPECT_EQ(*file_ops().read(*in, buffer, sizeof buffer), 0u);
  // Positional reads leave the position alone, and read nothing past the end.
  ASSERT_EQ(*file_ops().read_at(*in, 6, buffer, 5), 5u);
  EXPECT_EQ(std::string(buffer, 5), "world");
  // Offset 9 of 11 bytes leaves 2 to read although the buffer has room for 6, so a caller must go
  // by the returned count.
  ASSERT_EQ(*file_ops().read_at(*in, 9, buffer, sizeof buffer), 2u);
  EXPECT_EQ(std::string(buffer, 2), "ld");
  EXPECT_EQ(*file_ops().read_at(*in, 11, buffer, sizeof buffer), 0u);
  EXPECT_EQ(*file_ops().read_at(*in, 1u << 30, buffer, sizeof buffer), 0u);
  EXPECT_EQ(*file_ops().read(*in, buffer, sizeof buffer), 0u);

  // An existing file is truncated and keeps its bits; a new one takes the mode.
  auto again = file_ops().open_write(dir_ / "written.txt", 0600);
  ASSERT_TRUE(again.ok());
  ASSERT_TRUE(again->close().ok());
  EXPECT_EQ(file_ops().status(dir_ / "written.txt")->size, 0u);
  EXPECT_EQ(file_ops().status(dir_ / "written.txt")->mode, 0750u);
}

// Reserving allocates the blocks of a file without changing its bytes (a
// shorter file grows with zeros) and refuses what writing refuses.
TEST_F(file_ops_test, reserve_allocates_blocks_and_keeps_the_bytes) {
  write_text(dir_ / "short.bin", "abc");
  write_text(dir_ / "outside.txt", "outside");
  fs::create_symlink(dir_ / "outside.txt", dir_ / "link.txt");
  fs::create_directory(dir_ / "folder");
  constexpr std::uint64_t kLength = 1 << 20;
  const Status reserved = file_ops().reserve(dir_ / "short.bin", kLength);
  // Only the answer that the operation is not supported leads to a skip; another failure goes on
  // to the ASSERT below.
  if (!reserved.ok() && reserved.error().os_code == (win32::kApplicationBit | EOPNOTSUPP)) {
    GTEST_SKIP() << "this file system cannot reserve blocks";
  }
  ASSERT_TRUE(reserved.ok()) << reserved.message();
  EXPECT_EQ(read_text(dir_ / "short.bin"), "abc" + std::string(kLength - 3, '\0'));
  struct stat info {};
  ASSERT_EQ(::stat((dir_ / "short.bin").c_str(), &info), 0);
  // st_blocks counts units of 512 bytes, so 1 MiB needs at least 2048 of them. A file merely
  // extended with a hole would have the right size and contents but too few blocks.
  EXPECT_GE(static_cast<std::uint64_t>(info.st_blocks) * 512, kLength);
  // A file longer than the reservation keeps its length.
  ASSERT_TRUE(file_ops().reserve(dir_ / "short.bin", 2).ok());
  EXPECT_EQ(fs::file_size(dir_ / "short.bin"), kLength);

  struct Row {
    const char* name;
    fs::path path;
    int code;
  };
  const std::array rows{
      Row{"a missing file", dir_ / "none", win32::kFileNotFound},
      Row{"a folder", dir_ / "folder", win32::kAccessDenied},
      Row{"a link", dir_ / "link.txt", win32::kApplicationBit | ELOOP},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const Status refused = file_ops().reserve(row.path, kLength);
    ASSERT_FALSE(refused.ok());
    EXPECT_EQ(refused.error().os_code, row.code) << refused.message();
  }
  EXPECT_FALSE(fs::exists(dir_ / "none"));
  EXPECT_EQ(read_text(dir_ / "outside.txt"), "outside");
}

TEST_F(file_ops_test, a_descriptor_has_one_owner) {
  auto opened = file_ops().open_write(dir_ / "owned.txt", 0600);
  ASSERT_TRUE(opened.ok());
  const int fd = opened->get();
  UniqueFd moved = std::move(*opened);
  EXPECT_FALSE(*opened);
  EXPECT_EQ(moved.get(), fd);
  UniqueFd assigned;
  assigned = std::move(moved);
  EXPECT_EQ(assigned.get(), fd);
  // F_GETFD changes nothing and returns -1 for a number that is not open, so it asks the kernel
  // directly whether the descriptor is still alive.
  EXPECT_NE(fcntl(fd, F_GETFD), -1);  // still open after the moves
  assigned.reset();
  EXPECT_EQ(fcntl(fd, F_GETFD), -1);
}

TEST_F(file_ops_test, fake_fails_descriptor_calls_by_the_path_they_were_opened_with) {
  FakeFileOps fake;
  ScopedOverride<FileOps> use(fake);
  // Only write_all calls on a descriptor whose path matches "target" are counted, so writes to
  // other.txt do not use up the count. The second write to target.txt fails and the third passes,
  // which leaves "ac" in the file.
  fake.fail_on_path(FakeFileOps::Op::write_all, "target", 2, ENOSPC);
  auto other = file_ops().open_write(dir_ / "other.txt", 0600);
  auto target = file_ops().open_write(dir_ / "target.txt", 0600);
  ASSERT_TRUE(other.ok() && target.ok());
  EXPECT_TRUE(file_ops().write_all(*other, "a").ok());
  EXPECT_TRUE(file_ops().write_all(*target, "a").ok());
  EXPECT_TRUE(file_ops().write_all(*other, "b").ok());
  Status full = file_ops().write_all(*target, "b");
  ASSERT_FALSE(full.ok());
  // This failure was set as an errno, so it has the Linux text and a mapped code, unlike fail_call
  // above, which was given Win32 codes.
  EXPECT_EQ(full.message(), "No space left on device (os error 28)");
  EXPECT_EQ(full.error().os_code, win32::kDiskFull);
  EXPECT_TRUE(file_ops().write_all(*target, "c").ok());
  EXPECT_EQ(read_text(dir_ / "target.txt"), "ac");
}

}  // namespace
}  // namespace zl::platform
