// Interrupted swaps: the repair of each leftover, and a kill at every file
// operation of a swap (a forked child that ends there) followed by the
// start-up repair, which must leave one whole install with its record and
// its LIVE settings.

#include "install_manager/swap_repair.hpp"

#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <functional>
#include <random>
#include <string>

#include "install_fixture.hpp"
#include "install_manager/game_health.hpp"
#include "install_manager/install_swap.hpp"
#include "install_manager/install_temporaries.hpp"
#include "install_manager/installed_records.hpp"
#include "install_manager/library_history.hpp"
#include "install_manager/library_location.hpp"
#include "launcher_update/sha256_digest.hpp"
#include "platform/file_ops.fake.hpp"
#include "support/download_server.hpp"
#include "support/zip_fixture.hpp"

extern char** environ;

namespace zl::install {
namespace {

namespace fs = std::filesystem;
using platform::FakeFileOps;
using test_support::InstallTest;

constexpr std::string_view kLive = "{\"keys\":[1]}";

class SwapRepairTest : public InstallTest {
 protected:
  fs::path game() { return library() / "g1"; }
  InstallTemporaries temporaries() { return install_temporaries(library(), "g1"); }
  InstalledGame version(const std::string& number, const fs::path& folder) {
    InstalledGame game = record("g1", folder);
    game.version = number;
    return game;
  }
  // A whole install of `number` in `folder` (its record, its executable and a
  // file named after the version).
  void lay_out(const fs::path& folder, const std::string& number, bool with_record = true) {
    fs::create_directories(folder);
    if (with_record) install(folder, version(number, game()));
    write_text(folder / ("v" + number + ".txt"), number);
  }
  // The swap's file operations, counted on a clean run.
  int swap_call_count(const std::function<void()>& lay_out) {
    lay_out();
    FakeFileOps files;
    platform::ScopedOverride<platform::FileOps> use(files);
    EXPECT_TRUE(swap_install("g1", game(), temporaries(), version("2", game())).ok());
    return static_cast<int>(files.calls().size());
  }
  std::string installed_version() {
    auto record = read_installed_record("g1");
    return record && record->id == "g1" ? record->version : std::string("none");
  }
};

TEST_F(SwapRepairTest, EachLeftoverIsRepairedOrLeftAlone) {
  const fs::path earlier = home_.path() / "earlier";
  struct Row {
    const char* name;
    std::function<void()> lay_out;
    std::string version_after;  // the record found for g1 afterwards
    std::string file_after;     // a file the game folder holds afterwards
    bool old_after;
    std::string logged;  // a games.log line after "swap repair for g1: "
  };
  const std::array<Row, 6> rows{{
      {"game folder whole: the leftover .old goes",
       [this] {
         lay_out(game(), "2");
         lay_out(temporaries().old, "1");
       },
       "2", "v2.txt", false, "removed the previous install "},
      {"no game folder: .old comes back", [this] { lay_out(temporaries().old, "1"); }, "1",
       "v1.txt", false, "restored "},
      {"game folder without a record: it is moved aside and .old comes back",
       [this] {
         lay_out(game(), "2", false);
         lay_out(temporaries().old, "1");
       },
       "1", "v1.txt", false, "moved "},
      {"a record of another game: nothing is touched",
       [this] {
         install(game(), record("other", game()));
         lay_out(temporaries().old, "1");
       },
       "none", "installed.json", true, ""},
      {"a leftover trash is removed",
       [this] {
         lay_out(game(), "2");
         write_text(temporaries().trash / "x", "x");
       },
       "2", "v2.txt", false, "removed the trash "},
      {"a .new is removed",
       [this] {
         lay_out(game(), "2");
         write_text(temporaries().unpacked / "x", "x");
       },
       "2", "v2.txt", false, "removed the unpacked package "},
  }};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    fs::remove_all(library());
    fs::remove_all(core::logs_dir());
    row.lay_out();
    repair_interrupted_swaps();
    EXPECT_EQ(installed_version(), row.version_after);
    EXPECT_TRUE(fs::exists(game() / row.file_after));
    EXPECT_EQ(fs::exists(temporaries().old), row.old_after);
    EXPECT_FALSE(fs::exists(temporaries().trash));
    EXPECT_FALSE(fs::exists(temporaries().unpacked));
    if (!row.logged.empty()) {
      EXPECT_NE(log_text("games.log").find("swap repair for g1: " + row.logged), std::string::npos)
          << log_text("games.log");
    } else {
      EXPECT_EQ(log_text("games.log").find("swap repair"), std::string::npos);
    }
  }

  // An .old whose record names a game folder in an earlier library goes back there.
  fs::remove_all(library());
  remember_library(earlier);
  fs::create_directories(earlier);
  fs::create_directories(temporaries().old);
  install(temporaries().old, version("1", earlier / "g1"));
  repair_interrupted_swaps();
  EXPECT_TRUE(fs::exists(earlier / "g1" / "installed.json")) << log_text("games.log");
  EXPECT_FALSE(fs::exists(game()));
}

// A folder of the user's own beside a leftover .old is not provably a game:
// it is kept under a new name, never deleted.
TEST_F(SwapRepairTest, AFolderWithoutARecordIsMovedAsideNeverDeleted) {
  const fs::path music = library() / "Music";
  const auto music_old = install_temporaries(library(), "Music").old;
  for (int round = 1; round <= 2; ++round) {
    SCOPED_TRACE(round);
    write_text(music / "song.mp3", "la la " + std::to_string(round));
    fs::create_directories(music_old);
    install(music_old, record("Music", music));

    repair_interrupted_swaps();

    const fs::path aside =
        library() / (round == 1 ? "Music (moved aside)" : "Music (moved aside 2)");
    EXPECT_EQ(read_text(aside / "song.mp3"), "la la " + std::to_string(round));
    EXPECT_TRUE(fs::exists(music / "installed.json"));
    EXPECT_FALSE(fs::exists(music / "song.mp3"));
    EXPECT_FALSE(fs::exists(music_old));
    EXPECT_NE(log_text("games.log")
                  .find("swap repair for Music: moved " + music.string() +
                        " without a record aside to " + aside.string()),
              std::string::npos)
        << log_text("games.log");
    fs::remove_all(music);
  }
}

TEST_F(SwapRepairTest, AKillAtAnyStepOfTheSwapLosesNeitherInstallNorRecord) {
  const auto lay_out_swap = [this] {
    fs::remove_all(library());
    lay_out(game(), "1");
    write_text(game() / "zolvex-live-config.json", std::string(kLive));
    lay_out(temporaries().unpacked, "2", false);
    write_text(temporaries().unpacked / "game.sh", "#!/bin/sh\n");
  };
  const int steps = swap_call_count(lay_out_swap);
  ASSERT_GT(steps, 4);
  struct Row {
    int kill_at;                    // 0: no kill
    std::vector<int> failed_moves;  // moves that fail (Access is denied)
  };
  std::vector<Row> rows;
  for (int step = 1; step <= steps; ++step) rows.push_back({step, {}});
  rows.push_back({0, {2, 3}});  // the commit rename and the rename back both fail
  for (const Row& row : rows) {
    SCOPED_TRACE("kill at call " + std::to_string(row.kill_at) + ", failed moves " +
                 std::to_string(row.failed_moves.size()));
    lay_out_swap();
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      FakeFileOps files;
      platform::ScopedOverride<platform::FileOps> use(files);
      int seen = 0;
      files.before_each([&](const FakeFileOps::Call&) {
        if (++seen == row.kill_at) _exit(0);
      });
      for (int move : row.failed_moves) files.fail_call(FakeFileOps::Op::move, move, 5);
      (void)swap_install("g1", game(), temporaries(), version("2", game()));
      _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);

    repair_interrupted_swaps();  // as at the next start
    const std::string found = installed_version();
    EXPECT_TRUE(found == "1" || found == "2") << found;
    EXPECT_TRUE(fs::exists(game() / ("v" + found + ".txt")));
    EXPECT_EQ(read_text(game() / "zolvex-live-config.json"), kLive);
    auto health = check_game_health("g1");
    ASSERT_TRUE(health.ok()) << health.message();
    EXPECT_TRUE(health->ok) << health->detail;
    EXPECT_EQ(list_installed_games().size(), 1u);
    for (const fs::path& leftover :
         {temporaries().old, temporaries().trash, temporaries().unpacked}) {
      EXPECT_FALSE(fs::exists(leftover)) << leftover;
    }
  }
}

TEST_F(SwapRepairTest, KillSoakOfRealInstalls) {
  // Updates in a separate process, each ended by SIGKILL at a random moment,
  // each followed by the start-up repair: the game stays installed, its
  // record matches its files, and the player's LIVE settings stay.
  std::vector<test::ZipFixtureEntry> files{{"game.sh", "#!/bin/sh\n"}, {"version.txt", "2.0.0"}};
  for (int i = 0; i < 40; ++i) {
    files.push_back({"data/f" + std::to_string(i) + ".bin", std::string(20000, 'x')});
  }
  test::DownloadServer server(test::make_zip(files));
  install(game(), version("1.0.0", game()));
  write_text(game() / "version.txt", "1.0.0");
  write_text(game() / "zolvex-live-config.json", std::string(kLive));

  const std::string child =
      (fs::read_symlink("/proc/self/exe").parent_path() / "zl-install-child").string();
  const std::string url = server.url("/pkg.zip");
  const std::string sha = update::sha256_hex(server.body());
  const std::string size = std::to_string(server.body().size());
  std::mt19937 random(20261216);
  std::uniform_int_distribution<int> delay_us(0, 60'000);
  for (int round = 0; round < 40; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    std::vector<char*> argv{const_cast<char*>(child.c_str()), const_cast<char*>(url.c_str()),
                            const_cast<char*>(sha.c_str()), const_cast<char*>(size.c_str()),
                            nullptr};
    pid_t pid = 0;
    ASSERT_EQ(posix_spawn(&pid, child.c_str(), nullptr, nullptr, argv.data(), environ), 0);
    usleep(static_cast<useconds_t>(delay_us(random)));
    kill(pid, SIGKILL);
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);

    repair_interrupted_swaps();  // as at the next start
    const std::string found = installed_version();
    ASSERT_TRUE(found == "1.0.0" || found == "2.0.0") << found;
    EXPECT_EQ(read_text(game() / "version.txt"), found);
    EXPECT_EQ(read_text(game() / "zolvex-live-config.json"), kLive);
    EXPECT_EQ(list_installed_games().size(), 1u);
    EXPECT_FALSE(fs::exists(temporaries().old));
    EXPECT_FALSE(fs::exists(temporaries().trash));
  }
}

}  // namespace
}  // namespace zl::install
