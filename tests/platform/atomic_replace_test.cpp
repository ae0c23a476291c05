/*
 * Tests replacing a file by writing a temporary one beside it and renaming that over the target.
 * The first test plants obstacles at the temporary name on a real folder, the second injects
 * failures through FakeFileOps, and the third checks that the autostart writer has the same
 * protection against links.
 */
#include "platform/atomic_replace.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <array>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "platform/autostart.hpp"
#include "platform/file_ops.fake.hpp"
#include "support/file_text.hpp"
#include "support/temp_home.hpp"

namespace zl::platform {
namespace {

using test::read_text;
using test::write_text;

namespace fs = std::filesystem;

TEST(AtomicReplace, WhateverIsAtTheTemporaryNameIsReplacedNeverFollowed) {
  test::TempHome home;
  const fs::path file = home.path() / "settings.json";
  const fs::path temporary = home.path() / "settings.json.tmp";
  const fs::path outside = home.path() / "outside.txt";
  struct Row {
    const char* name;
    std::function<void()> plant;
  };
  const std::array<Row, 5> rows{{
      {"nothing", [] {}},
      {"a stale file", [&] { write_text(temporary, "stale and longer"); }},
      {"a link out", [&] { fs::create_symlink(outside, temporary); }},
      {"a folder", [&] { write_text(temporary / "inner" / "x", "x"); }},
      {"a named pipe", [&] { ASSERT_EQ(mkfifo(temporary.c_str(), 0600), 0); }},
  }};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Both files are reset for each row, because the row before left "new" in the target.
    write_text(outside, "keep");
    write_text(file, "old");
    row.plant();
    EXPECT_EQ(replace_file_atomically(file, temporary, "new", true), std::nullopt);
    EXPECT_EQ(read_text(file), "new");
    EXPECT_FALSE(fs::is_symlink(file));
    // The status of the name itself is asked for; a plain exists() follows links and would miss a
    // dangling one.
    EXPECT_FALSE(fs::exists(fs::symlink_status(temporary)));
    EXPECT_EQ(read_text(outside), "keep");
  }
}

TEST(AtomicReplace, FailuresNameTheirStepAndKeepTheOldFile) {
  test::TempHome home;
  const fs::path file = home.path() / "a.txt";
  const fs::path temporary = home.path() / "a.txt.tmp";
  write_text(file, "old");
  {
    FakeFileOps files;
    ScopedOverride<FileOps> use(files);
    // A failed sync is reported as the write step, since the data isn't known to be on disk and no
    // rename may follow. EIO is 5 on Linux, hence the number in the message.
    files.fail_on_path(FakeFileOps::Op::sync, "a.txt.tmp", 1, EIO);
    auto failed = replace_file_atomically(file, temporary, "new", true);
    ASSERT_TRUE(failed.has_value());
    EXPECT_EQ(failed->step, ReplaceStep::write);
    EXPECT_EQ(failed->error.message, "Input/output error (os error 5)");
    EXPECT_FALSE(fs::exists(temporary));  // a failed write leaves nothing behind
  }
  {
    FakeFileOps files;
    ScopedOverride<FileOps> use(files);
    // Here the write succeeds and the move fails, so the new text is complete under the temporary
    // name while the target is untouched.
    files.fail_call(FakeFileOps::Op::move, 1, 5);
    auto failed = replace_file_atomically(file, temporary, "new");
    ASSERT_TRUE(failed.has_value());
    EXPECT_EQ(failed->step, ReplaceStep::rename);
    EXPECT_EQ(read_text(temporary), "new");  // a failed rename leaves the temporary file
  }
  EXPECT_EQ(read_text(file), "old");
}

TEST(AtomicReplace, TheAutostartEntryNeverFollowsALinkAtItsTemporaryName) {
  test::TempHome home;
  const fs::path outside = home.path() / "outside.txt";
  write_text(outside, "keep");
  const fs::path entry = autostart_entry_path();
  // Nothing has created the autostart folder yet, and the link needs it to exist.
  fs::create_directories(entry.parent_path());
  fs::create_symlink(outside, entry.string() + ".tmp");
  ASSERT_TRUE(write_autostart_entry({"/opt/zolvex/launcher"}).ok());
  EXPECT_EQ(read_text(outside), "keep");
  EXPECT_EQ(read_autostart_command(), (std::vector<std::string>{"/opt/zolvex/launcher"}));
}

}  // namespace
}  // namespace zl::platform
