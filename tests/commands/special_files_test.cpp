// Named pipes in the places of the launcher's files: every reader answers as
// for an unreadable file and the log writer skips its line, at once, instead
// of waiting for a writer or reader that never comes.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <future>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "commands/live_config.hpp"
#include "core/log_writer.hpp"
#include "install_manager/downloader.hpp"
#include "install_manager/installed_record_file.hpp"
#include "install_manager/installed_records.hpp"
#include "install_manager/library_fixture.hpp"
#include "install_manager/package_digest.hpp"
#include "install_manager/resume_file.hpp"
#include "install_manager/write_probe.hpp"
#include "support/download_server.hpp"

namespace zl::games {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// Runs `work` on a thread of its own; false when it has not ended within the
// limit (the thread is then left behind, blocked).
bool finishes_in_time(std::function<void()> work) {
  auto done = std::make_shared<std::promise<void>>();
  auto ended = done->get_future();
  std::thread([work = std::move(work), done] {
    work();
    done->set_value();
  }).detach();
  return ended.wait_for(5s) == std::future_status::ready;
}

class SpecialFileTest : public install::test_support::LibraryTest {
 protected:
  SpecialFileTest() {
    install(default_library() / "g1", record("g1", default_library() / "g1", 0, "run.sh"));
  }
  static void make_pipe(const fs::path& path) {
    fs::remove(path);
    fs::create_directories(path.parent_path());
    ASSERT_EQ(mkfifo(path.c_str(), 0600), 0) << path;
  }
};

TEST_F(SpecialFileTest, NamedPipesNeverBlock) {
  const fs::path logs = core::logs_dir();
  make_pipe(logs / "launcher.log");
  make_pipe(logs / "games.log");
  make_pipe(default_library() / "g1" / "zolvex-live-config.json");
  make_pipe(default_library() / "g2" / "installed.json");
  make_pipe(home_.path() / ".g1.download");

  EXPECT_TRUE(finishes_in_time([] { core::append_log("launcher.log", "a line"); }));
  EXPECT_TRUE(finishes_in_time([] { core::append_log("games.log", "a line"); }));
  EXPECT_TRUE(finishes_in_time([] { EXPECT_EQ(read_log_file("games.log").value(), ""); }));
  EXPECT_TRUE(finishes_in_time([this] {
    EXPECT_EQ(read_game_live_config("g1").message(),
              "could not read " + (default_library() / "g1" / "zolvex-live-config.json").string() +
                  ": Invalid argument (os error 22)");
  }));
  EXPECT_TRUE(finishes_in_time([] {
    const auto games = install::list_installed_games();
    ASSERT_EQ(games.size(), 1u);
    EXPECT_EQ(games[0].id, "g1");
  }));
  EXPECT_TRUE(finishes_in_time([this] {
    EXPECT_EQ(install::sha256_file(home_.path() / ".g1.download").message(),
              "cannot read download: Invalid argument (os error 22)");
  }));
}

// A link or a named pipe at the name of a file the launcher writes: its
// target is never touched and nothing waits for a reader. The downloads
// refuse the name; the files written whole replace what is there with a
// regular file; the write probe removes it.
TEST_F(SpecialFileTest, LinksAndPipesAtWrittenNamesAreNeverFollowedOrWaitedOn) {
  enum class Answer { refused, replaced, removed };
  struct Row {
    const char* name;
    fs::path path;
    std::function<bool()> write;  // true when the writer answered success
    Answer answer;
  };
  test::DownloadServer big(std::string(8'000'000, 'p'));
  test::DownloadServer small(std::string(1'000, 'p'));
  const auto download = [](const test::DownloadServer& server, const fs::path& target) {
    const install::DownloadPlan plan{"g1", server.url(), 0, false, target};
    const install::DownloadControl control;
    const install::DownloadOutcome outcome = install::run_download(plan, control);
    EXPECT_TRUE(outcome.error.message.starts_with("cannot write download: "))
        << outcome.error.message;
    return outcome.completed();
  };
  const fs::path library = default_library();
  const fs::path game = library / "g1";
  const std::vector<Row> rows{
      {"segmented download", library / ".g1.download",
       [&] { return download(big, library / ".g1.download"); }, Answer::refused},
      {"patch", library / ".g1.patch", [&] { return download(small, library / ".g1.patch"); },
       Answer::refused},
      {"update file", home_.path() / "update.bin",
       [&] { return download(small, home_.path() / "update.bin"); }, Answer::refused},
      {"write probe", library / ".zolvex-write-test",
       [&] { return install::probe_write(library).ok(); }, Answer::removed},
      {"record", library / "g2" / "installed.json",
       [&] {
         return install::store_installed_record(library / "g2", record("g2", library / "g2")).ok();
       },
       Answer::replaced},
      {"LIVE file", game / "zolvex-live-config.json",
       [] {
         const Status written = write_game_live_config("g1", "{}");
         EXPECT_TRUE(written) << written.message();
         return written.ok();
       },
       Answer::replaced},
      {"resume file", library / ".g1.parts",
       [&] {
         return install::write_part_state(library / ".g1.download", {10, {0}});
       },
       Answer::replaced},
  };
  const fs::path victim = home_.path() / "victim.txt";
  for (const bool pipe : {false, true}) {
    for (const Row& row : rows) {
      SCOPED_TRACE(std::string(row.name) + (pipe ? " over a named pipe" : " over a link"));
      std::ofstream(victim) << "mine";
      fs::remove(row.path);
      fs::create_directories(row.path.parent_path());
      if (pipe) {
        make_pipe(row.path);
      } else {
        fs::create_symlink(victim, row.path);
      }
      bool written = false;
      ASSERT_TRUE(finishes_in_time([&] { written = row.write(); }));
      EXPECT_EQ(written, row.answer != Answer::refused);
      std::ifstream kept(victim);
      EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "mine");
      const auto left = fs::symlink_status(row.path).type();
      switch (row.answer) {
        case Answer::refused:
          EXPECT_EQ(left, pipe ? fs::file_type::fifo : fs::file_type::symlink);
          break;
        case Answer::replaced:
          EXPECT_EQ(left, fs::file_type::regular);
          break;
        case Answer::removed:
          EXPECT_EQ(left, fs::file_type::not_found);
          break;
      }
      fs::remove(row.path);
    }
  }
}

}  // namespace
}  // namespace zl::games
