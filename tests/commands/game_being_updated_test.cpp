// While an update of a game downloads, uninstall, move and launch are
// refused: the update's swap would bring an uninstalled game back (with the
// package's LIVE settings for the user's), leave a moved game twice, or swap
// files in under a running one.

#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <functional>
#include <future>
#include <random>
#include <string>
#include <thread>

#include "commands/game_launcher.hpp"
#include "install_manager/install_fixture.hpp"
#include "install_manager/install_game.hpp"
#include "install_manager/installed_records.hpp"
#include "install_manager/move_installed_game.hpp"
#include "install_manager/running_games.hpp"
#include "install_manager/uninstall_game.hpp"
#include "launcher_update/sha256_digest.hpp"
#include "platform/process.hpp"
#include "support/download_server.hpp"
#include "support/zip_fixture.hpp"

namespace zl::games {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// Random bytes hardly compress, so the package stays about this large and its paced download lasts
// as planned. The fixed seed gives the same bytes in every run.
std::string noise(std::size_t size) {
  std::mt19937 random(7);
  std::string bytes(size, '\0');
  for (char& byte : bytes) byte = static_cast<char>(random());
  return bytes;
}

// Drops the value and keeps the error, so move and launch fit the same table of Status calls as
// uninstall.
template <typename T>
Status as_status(const Result<T>& answer) {
  if (answer) return {};
  return answer.error();
}

class GameBeingUpdatedTest : public install::test_support::InstallTest {};

TEST_F(GameBeingUpdatedTest, uninstall_move_and_launch_wait_for_the_update) {
  const fs::path folder = library() / "g1";
  install(folder, record("g1", folder));
  // The user's settings differ from those in the package, so the file's content at the end tells
  // which of the two survived the update.
  write_text(folder / "zolvex-live-config.json", "{\"mine\":true}");
  test::DownloadServer server(
      test::make_zip({{"game.sh", "#!/bin/sh\nexit 0\n"},
                      {"data.bin", noise(300 * 1024)},
                      {"zolvex-live-config.json", "{\"from\":\"package\"}"}}));
  // Without ranges the package cannot be fetched in parallel parts, so one paced stream carries
  // all of it: 300 KiB at 200 KiB a second.
  server.set_ranges(false);
  server.set_pace(200 * 1024);  // about 1.5 s
  const GameManifest update = manifest("g1", server.url("/pkg.zip"),
                                       update::sha256_hex(server.body()), server.body().size());
  // launch::async is needed, since a deferred call would not start before get(). The future's
  // destructor waits for the install, so leaving early on a failed ASSERT does not destroy the
  // server or the manifest under it.
  auto updating = std::async(std::launch::async, [&] { return install::install_game(update); });
  // Waits up to 5 s (500 times 10 ms) for the first request, the sign that the download has begun
  // and the game counts as being updated.
  for (int i = 0; i < 500 && server.requests().empty(); ++i) std::this_thread::sleep_for(10ms);
  ASSERT_FALSE(server.requests().empty());

  const std::string refusal = "Game g1 is being updated. Wait for it or cancel it first.";
  const fs::path elsewhere = home_.path() / "elsewhere";
  struct Row {
    const char* name;
    std::function<Status()> call;
  };
  const std::array<Row, 3> rows{{
      {"uninstall", [] { return install::uninstall_game("g1"); }},
      {"move", [&] { return as_status(install::move_installed_game("g1", elsewhere.string())); }},
      {"launch", [] { return as_status(launch_game("g1")); }},
  }};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const Status answer = row.call();
    ASSERT_FALSE(answer.ok());
    EXPECT_EQ(answer.message(), refusal);
  }
  // Still running after the last refusal, so all three calls fell within the update. Had it ended
  // early, the rows above would have tested nothing.
  EXPECT_EQ(updating.wait_for(0s), std::future_status::timeout) << "the update ended too soon";

  const auto installed = updating.get();
  // The refused calls must not have disturbed the update: it ends with one record, in the same
  // folder, at the new version.
  ASSERT_TRUE(installed.ok()) << installed.message();
  const auto games = install::list_installed_games();
  ASSERT_EQ(games.size(), 1u);
  EXPECT_EQ(games[0].install_path, folder.string());
  EXPECT_EQ(games[0].version, "2.0.0");
  EXPECT_EQ(read_text(folder / "zolvex-live-config.json"), "{\"mine\":true}");
  EXPECT_FALSE(fs::exists(elsewhere / "g1"));
  EXPECT_FALSE(fs::exists(folder / "ran.txt"));
}

// A game started while its update downloaded (by a launch that came first)
// is checked again just before the swap: the update is refused, the running
// copy stays as it was.
TEST_F(GameBeingUpdatedTest, a_game_started_during_the_download_is_not_swapped) {
  const fs::path folder = library() / "g1";
  install(folder, record("g1", folder));
  test::DownloadServer server(
      test::make_zip({{"game.sh", "#!/bin/sh\nexit 0\n"}, {"data.bin", noise(300 * 1024)}}));
  server.set_ranges(false);
  // About 0.75 s for the download, enough time to register a running game before the swap.
  server.set_pace(400 * 1024);
  const GameManifest update = manifest("g1", server.url("/pkg.zip"),
                                       update::sha256_hex(server.body()), server.body().size());
  auto updating = std::async(std::launch::async, [&] { return install::install_game(update); });
  for (int i = 0; i < 500 && server.requests().empty(); ++i) std::this_thread::sleep_for(10ms);
  ASSERT_FALSE(server.requests().empty());

  platform::SpawnOptions sleeper;
  // Stands in for the game. Its 30 s outlast the download by far, so it is still alive when the
  // update checks again.
  sleeper.program = "/bin/sleep";
  sleeper.args = {"30"};
  auto child = platform::spawn_process(sleeper);
  ASSERT_TRUE(child.ok()) << child.message();
  // Registered directly, because launch_game would refuse while the update is under way.
  install::keep_running_game("g1", std::make_shared<platform::ChildProcess>(std::move(*child)));

  const auto installed = updating.get();
  // Taken back and ended before the result is checked, so a failed assertion below leaves neither
  // a process nor an entry for later tests.
  auto running = install::take_running_game("g1");
  ASSERT_TRUE(running);
  (void)running->kill();
  (void)running->wait();
  ASSERT_FALSE(installed.ok());
  EXPECT_EQ(installed.message(), "Close Game g1 before updating it.");
  // The old version is still on record, and no half-finished `.g1.new` folder remains beside the
  // game.
  EXPECT_EQ(install::read_installed_record("g1")->version, "1.0.0");
  EXPECT_FALSE(fs::exists(library() / ".g1.new"));
}

}  // namespace
}  // namespace zl::games
