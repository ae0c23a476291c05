/*
 * Drives swap_install over a small old install and an unpacked new folder, with file operations
 * and sleeps replaced by fakes. A successful swap makes four moves in a fixed order: the record
 * inside the new folder, the game folder to .old, the new folder into its place, and .old to the
 * trash. Tests aim a fault at one of these by its call number, so a change in the order or number
 * of moves shifts what they hit. After each failure the old install must still be readable in the
 * game folder.
 */
#include "install_manager/install_swap.hpp"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <string>

#include "install_fixture.hpp"
#include "install_manager/file_in_use.hpp"
#include "install_manager/install_temporaries.hpp"
#include "platform/clock.fake.hpp"
#include "platform/file_ops.fake.hpp"

extern char** environ;

namespace zl::install {
namespace {

namespace fs = std::filesystem;
using platform::FakeFileOps;
using test_support::InstallTest;

class SwapTest : public InstallTest {
 protected:
  void SetUp() override {
    temporaries_ = install_temporaries(library(), "g1");
    lay_out();
  }
  // old.txt and new.txt serve as markers: whichever lies in the game folder tells which install is
  // in place.
  void lay_out() {
    install(game(), record("g1", game()), false);
    write_text(game() / "old.txt", "old install");
    write_text(temporaries_.unpacked / "new.txt", "new install");
  }
  fs::path game() { return library() / "g1"; }
  InstalledGame new_record() { return record("g1", game()); }

  InstallTemporaries temporaries_;
  // The order of these members matters: the sleeper is built on the clock, and each override is
  // declared after its fake so that it is destroyed first.
  platform::FakeClock clock_;
  platform::FakeSleeper sleeper_{clock_};
  platform::ScopedOverride<platform::Sleeper> sleeper_override_{sleeper_};
  FakeFileOps files_;
  platform::ScopedOverride<platform::FileOps> files_override_{files_};
};

TEST_F(SwapTest, FirstRenameRetriesOnSharingErrorsOnly) {
  struct Row {
    std::vector<int> failures;  // codes of the first renames of the game folder
    bool swapped;
    int renames;  // moves attempted in all, the record's own rename first
    int pauses;
  };
  // Row one counts the record's move, two failures and three good moves, so 6. Row two counts the
  // record's move and six failures, so 7, with pauses only between attempts, so 5.
  const std::array<Row, 4> rows{{
      {{32, 33}, true, 6, 2},                   // two retries, then G->O, N->G, O->trash
      {{32, 32, 32, 32, 32, 32}, false, 7, 5},  // gives up after six attempts
      {{5}, false, 2, 0},                       // access denied is not retried
      {{}, true, 4, 0},
  }};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.renames);
    // Fresh fakes for each row, so the counts of moves and sleeps start at zero.
    FakeFileOps files;
    platform::ScopedOverride<platform::FileOps> override_files(files);
    platform::FakeSleeper sleeper(clock_);
    platform::ScopedOverride<platform::Sleeper> override_sleeper(sleeper);
    for (std::size_t i = 0; i < row.failures.size(); ++i) {
      // Move 1 is the record's own rename, so failure 0 belongs to move 2: the codes 32 and 33 hit
      // moves 2 and 3.
      files.fail_call(FakeFileOps::Op::move, static_cast<int>(i) + 2, row.failures[i]);
    }
    auto swapped = swap_install("g1", game(), temporaries_, new_record());
    EXPECT_EQ(swapped.ok(), row.swapped) << (swapped.ok() ? "" : swapped.message());
    EXPECT_EQ(files.count(FakeFileOps::Op::move), row.renames);
    EXPECT_EQ(sleeper.sleeps().size(), static_cast<std::size_t>(row.pauses));
    // Giving up after six attempts therefore costs five pauses, 2.5 seconds in all, which the fake
    // sleeper only records.
    for (auto pause : sleeper.sleeps()) EXPECT_EQ(pause, std::chrono::milliseconds(500));
    if (row.swapped) {
      EXPECT_EQ(read_text(game() / "new.txt"), "new install");
      EXPECT_FALSE(fs::exists(temporaries_.old));
      EXPECT_FALSE(fs::exists(temporaries_.trash));
      // Lay the next row out again.
      fs::remove_all(game());
      // A successful swap has used up the unpacked folder and replaced the old files, so both are
      // made again.
      lay_out();
    } else {
      EXPECT_EQ(swapped.message().rfind("cannot replace the current install (", 0), 0u)
          << swapped.message();
      EXPECT_EQ(read_text(game() / "old.txt"), "old install");
      // swap_install itself leaves the unpacked folder after a refusal, though an install_game
      // whose swap is refused ends without it.
      EXPECT_TRUE(fs::exists(temporaries_.unpacked / "new.txt"));
    }
  }
}

// The first move of a swap puts the new folder's record in place.
TEST_F(SwapTest, FailedSecondRenameRestoresTheOldInstall) {
  // Move 3 brings the new folder into place. By then the old install lies in .old, so the swap has
  // to move it back.
  files_.fail_call(FakeFileOps::Op::move, 3, 5);
  auto swapped = swap_install("g1", game(), temporaries_, new_record());
  ASSERT_FALSE(swapped.ok());
  EXPECT_EQ(swapped.message(), "cannot finalise install: Access is denied. (os error 5)");
  EXPECT_EQ(read_text(game() / "old.txt"), "old install");
  EXPECT_FALSE(fs::exists(temporaries_.old));
  EXPECT_EQ(read_text(temporaries_.unpacked / "new.txt"), "new install");
}

TEST_F(SwapTest, FirstRenameFailureNamesAProgramStillInUse) {
  write_text(game() / "game.exe", "exe");
  files_.fail_call(FakeFileOps::Op::move, 2, 5);
  // The rename fails with plain access denied, which names no culprit. With opening for writing
  // refused as well, the search for programs in use finds game.exe and the message can name it.
  files_.fail_from_now(FakeFileOps::Op::open_existing_for_write, 32);
  auto swapped = swap_install("g1", game(), temporaries_, new_record());
  ASSERT_FALSE(swapped.ok());
  EXPECT_EQ(swapped.message(),
            "cannot replace the current install - game.exe is still in use.                      "
            "Close it and try again (Access is denied. (os error 5))");
  EXPECT_EQ(read_text(game() / "old.txt"), "old install");
}

TEST_F(SwapTest, LiveSettingsThatCannotBeCarriedKeepTheOldInstall) {
  write_text(game() / std::string(kLiveSettingsFileName), "{\"mine\":true}");
  // A folder that bears the settings file's name blocks the write, so the failure is real and
  // needs no injected fault.
  fs::create_directories(temporaries_.unpacked /
                         std::string(kLiveSettingsFileName));  // cannot be written
  auto swapped = swap_install("g1", game(), temporaries_, new_record());
  ASSERT_FALSE(swapped.ok());
  EXPECT_EQ(swapped.message().rfind("cannot carry the LIVE settings over: ", 0), 0u)
      << swapped.message();
  EXPECT_EQ(read_text(game() / std::string(kLiveSettingsFileName)), "{\"mine\":true}");
  EXPECT_EQ(read_text(game() / "old.txt"), "old install");
  // Zero moves, not even the record's: the settings are carried over first, while the game folder
  // is still untouched.
  EXPECT_EQ(files_.count(FakeFileOps::Op::move), 0);
  EXPECT_FALSE(logged("games.log", "preserved LIVE settings for g1 across install"));
}

TEST_F(SwapTest, AGameFolderThatIsNoLongerAGameIsRefusedBeforeTheFirstRename) {
  // The folder changes after the layout, as it might during a long download, so the swap has to
  // judge it anew.
  fs::remove(game() / "installed.json");
  auto swapped = swap_install("g1", game(), temporaries_, new_record());
  ASSERT_FALSE(swapped.ok());
  EXPECT_EQ(
      swapped.message(),
      game().string() + " already exists and is not a Zolvex game; choose another library folder.");
  EXPECT_EQ(files_.count(FakeFileOps::Op::move), 1);  // only the new folder's record
  EXPECT_EQ(read_text(game() / "old.txt"), "old install");
  EXPECT_EQ(read_text(temporaries_.unpacked / "new.txt"), "new install");
}

TEST_F(SwapTest, NoLiveSettingsGivesNoLiveLine) {
  ASSERT_TRUE(swap_install("g1", game(), temporaries_, new_record()).ok());
  EXPECT_FALSE(fs::exists(game() / std::string(kLiveSettingsFileName)));
  // Searches for the bare words, so a log line about the settings in another wording would be
  // noticed too.
  EXPECT_EQ(log_text("games.log").find("LIVE settings"), std::string::npos);
}

TEST_F(SwapTest, ProgramFilesInUseAreFoundAtTheTopOnly) {
  // A running program and a library held open by another process count;
  // the same names in a subfolder and other extensions do not.
  write_text(game() / "engine.dll", "dll");
  // Only the last extension counts, and here that is .txt.
  write_text(game() / "notes.exe.txt", "text");
  write_text(game() / "sub" / "tool.exe", "exe");
  EXPECT_EQ(find_locked_binary(game()), std::nullopt);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  const std::string held = (game() / "engine.dll").string();
  // The file is opened in the child and not here, so the holder is another process. Read access is
  // enough for the file to count as in use.
  posix_spawn_file_actions_addopen(&actions, 0, held.c_str(), O_RDONLY, 0);
  const std::string sub_held = (game() / "sub" / "tool.exe").string();
  posix_spawn_file_actions_addopen(&actions, 3, sub_held.c_str(), O_RDONLY, 0);
  pid_t child = 0;
  char* argv[] = {const_cast<char*>("/bin/sleep"), const_cast<char*>("30"), nullptr};
  ASSERT_EQ(posix_spawn(&child, "/bin/sleep", &actions, nullptr, argv, environ), 0);
  posix_spawn_file_actions_destroy(&actions);
  // The child has its files open once its exec has happened.
  for (int i = 0; i < 200 && !find_locked_binary(game()); ++i) usleep(10'000);
  // The answer is taken while the child still runs and checked only after it has been reaped, so a
  // failed check leaves no process behind.
  auto locked = find_locked_binary(game());
  kill(child, SIGKILL);
  waitpid(child, nullptr, 0);
  EXPECT_EQ(locked, std::optional<std::string>("engine.dll"));
  EXPECT_EQ(find_locked_binary(game()), std::nullopt);
}

}  // namespace
}  // namespace zl::install
