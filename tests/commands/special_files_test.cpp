// Named pipes in the places of the launcher's files: every reader answers as
// for an unreadable file and the log writer skips its line, at once, instead
// of waiting for a writer or reader that never comes.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <functional>
#include <future>
#include <memory>
#include <string>
#include <thread>

#include "commands/live_config.hpp"
#include "core/log_writer.hpp"
#include "install_manager/installed_records.hpp"
#include "install_manager/library_fixture.hpp"
#include "install_manager/package_digest.hpp"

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

}  // namespace
}  // namespace zl::games
