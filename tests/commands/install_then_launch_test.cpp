// From a real package to a running game: a ZIP served over loopback HTTP is
// installed with install_game (full package or patch), launch_game starts
// its executable and the game's end reaches the page as game-exited.

#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "commands/game_launcher.hpp"
#include "install_manager/install_fixture.hpp"
#include "install_manager/install_game.hpp"
#include "launcher_update/sha256_digest.hpp"
#include "support/download_server.hpp"
#include "support/event_recorder.hpp"
#include "support/zip_fixture.hpp"

namespace zl::games {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// ran.txt is written by a relative name, so it lands in the working folder of the game, and the
// test looks for it beside the executable.
constexpr std::string_view kScript = "#!/bin/sh\necho ran > ran.txt\nexit 0\n";

class InstallThenLaunchTest : public install::test_support::InstallTest {
 protected:
  // The payload is a JSON string, so the id is compared with its quotes: g1 arrives as "g1" in
  // quotes. Polls every 20 ms and gives up after 5 seconds.
  bool wait_for_exit(const std::string& id) const {
    const auto deadline = std::chrono::steady_clock::now() + 5s;
    while (std::chrono::steady_clock::now() < deadline) {
      for (const auto& event : recorder_.events()) {
        if (event.name == kGameExitedEvent && event.payload_json == "\"" + id + "\"") return true;
      }
      std::this_thread::sleep_for(20ms);
    }
    return false;
  }
};

TEST_F(InstallThenLaunchTest, InstalledGamesStart) {
  struct Row {
    const char* name;
    std::string executable;
    std::vector<test::ZipFixtureEntry> package;
    std::vector<test::ZipFixtureEntry> patch;  // empty: the full route
  };
  const std::string script(kScript);
  // The modes are octal Unix modes: 0100755 is a regular file and 040755 a folder, both with
  // rwxr-xr-x. The Windows rows give no mode, so their scripts can start only if the install
  // itself makes them executable. In the patch rows the old script exits with 3 and writes no
  // ran.txt, so that file shows that the patched script ran.
  const std::array<Row, 4> rows{{
      {"full package made on Unix",
       "bin/run.sh",
       {{"bin/", "", 040755}, {"bin/run.sh", script, 0100755}},
       {}},
      {"full package made on Windows", "run.sh", {{"run.sh", script}}, {}},
      {"patch made on Unix",
       "run.sh",
       {{"run.sh", "#!/bin/sh\nexit 3\n"}},
       {{"run.sh", script, 0100755}}},
      {"patch made on Windows",
       "run.sh",
       {{"run.sh", "#!/bin/sh\nexit 3\n"}},
       {{"run.sh", script}}},
  }};
  int n = 0;
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // A new id for each row, g1 to g4, keeps folders, records and exit events apart; a shared id
    // would let wait_for_exit match the event of an earlier row.
    const std::string id = "g" + std::to_string(++n);
    const fs::path folder = library() / id;
    test::DownloadServer full(test::make_zip(row.package));
    // A full-package row has no patch, so this server just gets the same package as a body; the
    // manifest never points to it in that case.
    test::DownloadServer patch(test::make_zip(row.patch.empty() ? row.package : row.patch));
    GameManifest game =
        manifest(id, full.url("/full.zip"), update::sha256_hex(full.body()), full.body().size());
    game.executable = row.executable;
    if (!row.patch.empty()) {
      // Installed at 1.0.0 without execute bits; the patch from 1.0.0 applies.
      install(folder, record(id, folder, 0, row.executable), false);
      write_text(folder / row.executable, "#!/bin/sh\nexit 3\n");
      // 0644 has no execute bit, so a patch that kept the old file's permissions would leave a
      // game that cannot start.
      fs::permissions(folder / row.executable, fs::perms(0644));
      game.patch = GamePatch{"1.0.0", patch.url("/patch.zip"), patch.body().size(),
                             update::sha256_hex(patch.body())};
    }
    auto installed = install::install_game(game);
    ASSERT_TRUE(installed.ok()) << installed.message();
    if (!row.patch.empty()) {
      EXPECT_TRUE(logged("games.log", "applied patch for " + id + ": 1 file(s)"));
      // The full package's server saw no request, so the files came from the patch and not from a
      // fall back to the whole download.
      EXPECT_TRUE(full.requests().empty());
    }

    auto launched = launch_game(id);
    ASSERT_TRUE(launched.ok()) << launched.message();
    EXPECT_TRUE(wait_for_exit(id));
    // The first 9 characters are exactly "#!/bin/sh", which shows that the installed file is the
    // plain script.
    EXPECT_EQ(read_text(folder / row.executable).substr(0, 9), "#!/bin/sh");
    EXPECT_EQ(read_text(fs::path(folder / row.executable).parent_path() / "ran.txt"), "ran\n");
  }
}

}  // namespace
}  // namespace zl::games
