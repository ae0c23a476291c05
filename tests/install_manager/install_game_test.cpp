/*
 * Runs whole installs against a loopback server and checks the four places where one shows its
 * result: the returned record or error sentence, the files on disk, the progress events and the
 * log lines. Most tests lay out a starting state, build a manifest whose digest and size come from
 * the server's body, and call install_game. The pause, cancel and running marks are shared by the
 * whole process, so a test that sets one sees that it is gone before it ends. Tests of early
 * refusals also check that the server received no request.
 */
#include "install_manager/install_game.hpp"

#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <functional>
#include <future>
#include <string>
#include <thread>

#include "install_fixture.hpp"
#include "install_manager/install_controls.hpp"
#include "install_manager/install_state.hpp"
#include "install_manager/install_temporaries.hpp"
#include "install_manager/installed_records.hpp"
#include "install_manager/library_history.hpp"
#include "install_manager/library_roots.hpp"
#include "install_manager/running_games.hpp"
#include "launcher_update/sha256_digest.hpp"
#include "platform/file_ops.fake.hpp"
#include "support/download_server.hpp"
#include "support/zip_fixture.hpp"

// posix_spawn needs the environment passed explicitly, and POSIX leaves the declaration of this
// variable to the program.
extern char** environ;

namespace zl::install {
namespace {

namespace fs = std::filesystem;
using test_support::InstallTest;

class InstallGameTest : public InstallTest {
 protected:
  // The package carries its own zolvex-live-config.json, with content unlike the player's, so the
  // update tests can tell which of the two ended up in the game folder.
  static std::string package() {
    return test::make_zip({{"game.sh", "#!/bin/sh\nexit 0\n"},
                           {"data/", ""},
                           {"data/level.txt", "level two"},
                           {"zolvex-live-config.json", "{\"from\":\"package\"}"}});
  }
  // Digest and size are taken from the bytes actually served, so the download verifies unless a
  // test changes the manifest afterwards.
  GameManifest manifest_for(const test::DownloadServer& server, const std::string& id = "g1") {
    return manifest(id, server.url("/pkg.zip"), update::sha256_hex(server.body()),
                    server.body().size());
  }
  fs::path game_folder() { return library() / "g1"; }
  // The install-progress payloads other than downloading.
  std::vector<std::string> pipeline_events() const {
    std::vector<std::string> kept;
    for (const auto& payload : progress_events()) {
      // With the downloading payloads left out, tests can compare the exact list without depending
      // on how the bytes arrived.
      if (payload.find("\"downloading\"") == std::string::npos) kept.push_back(payload);
    }
    return kept;
  }
};

TEST_F(InstallGameTest, FullInstallAgainstTheLoopbackServer) {
  test::DownloadServer server(package());
  auto installed = install_game(manifest_for(server));
  ASSERT_TRUE(installed.ok()) << installed.message();
  EXPECT_EQ(installed->id, "g1");
  EXPECT_EQ(installed->version, "2.0.0");
  EXPECT_EQ(installed->install_path, game_folder().string());
  EXPECT_GT(installed->size_on_disk, 0u);

  EXPECT_EQ(read_text(game_folder() / "data" / "level.txt"), "level two");
  // The record on disk must be the very text that the returned record serialises to.
  EXPECT_EQ(read_text(game_folder() / "installed.json"), write_installed_record_json(*installed));
  const InstallTemporaries temporaries = install_temporaries(library(), "g1");
  EXPECT_FALSE(fs::exists(temporaries.download));
  EXPECT_FALSE(fs::exists(temporaries.unpacked));
  EXPECT_FALSE(fs::exists(temporaries.old));

  // The package has four entries, the data/ folder included. The expected list holds only the
  // first and the last unpacking step, 1 of 4 and 4 of 4.
  EXPECT_EQ(pipeline_events(),
            (std::vector<std::string>{phase("verifying", "g1"), extracting("g1", 1, 4),
                                      extracting("g1", 4, 4), phase("complete", "g1")}));
  EXPECT_TRUE(logged("updater.log", "install started: g1"));
  EXPECT_TRUE(logged("updater.log", "installed g1 v2.0.0"));
  // The folder's entry must be gone after the install, or a later install of the same game would
  // be refused as already downloading.
  EXPECT_TRUE(ACTIVE_INSTALLS().lock()->empty());
}

// The spent package goes after the page has heard "complete", so that its
// removal is no part of the wait; it is gone when the install answers.
TEST_F(InstallGameTest, ThePackageIsRemovedAfterCompleteIsReported) {
  test::DownloadServer server(package());
  const InstallTemporaries temporaries = install_temporaries(library(), "g1");
  bool package_at_complete = false;
  bool heard_complete = false;
  // Clearing the sink hands back the fixture's own one, which the replacement below calls for each
  // event so that recording goes on.
  core::EventSink recording = core::set_event_sink(nullptr);
  core::set_event_sink([&](std::string_view name, const std::string& payload) {
    if (name == kInstallProgressEvent && payload == phase("complete", "g1")) {
      heard_complete = true;
      // Looked up inside the sink, while the install is still reporting; after install_game has
      // returned the package is already removed.
      package_at_complete = fs::exists(temporaries.download);
    }
    if (recording) recording(name, payload);
  });
  auto installed = install_game(manifest_for(server));
  // The replacement sink refers to local variables of this test, so it is taken out before the
  // first ASSERT can leave the function.
  core::set_event_sink(recording);

  ASSERT_TRUE(installed.ok()) << installed.message();
  EXPECT_TRUE(heard_complete);
  EXPECT_TRUE(package_at_complete);
  EXPECT_FALSE(fs::exists(temporaries.download));
}

// The library moved to another file system (/dev/shm is tmpfs); a game left
// on the first one is updated in place, its swap renaming beside it.
TEST_F(InstallGameTest, AnUpdateOfAGameOnAnotherFileSystemThanTheLibrarySwapsBesideIt) {
  // mkdtemp writes the chosen name over the X characters in place, so the pattern has to be a
  // modifiable string.
  std::string pattern = "/dev/shm/zl-games-XXXXXX";
  if (!fs::is_directory("/dev/shm") || mkdtemp(pattern.data()) == nullptr)
    GTEST_SKIP() << "no /dev/shm";
  const fs::path first_library = pattern;
  const fs::path old_folder = first_library / "g1";
  install(old_folder, record("g1", old_folder));
  write_text(old_folder / "zolvex-live-config.json", "{\"mine\":1}");
  // Makes the first library one of the places searched for installed games, though library()
  // resolves to another folder.
  remember_library(first_library);
  // A precondition: if the old folder were not found here, the install would count as a new one
  // and go into the current library.
  ASSERT_EQ(game_dir("g1").value(), old_folder);

  test::DownloadServer server(package());
  auto installed = install_game(manifest_for(server));

  ASSERT_TRUE(installed.ok()) << installed.message();
  EXPECT_EQ(installed->install_path, old_folder.string());
  EXPECT_EQ(read_text(old_folder / "data" / "level.txt"), "level two");
  EXPECT_EQ(read_text(old_folder / "zolvex-live-config.json"), "{\"mine\":1}");
  // Both roots are checked because the temporaries of such an update may lie in the library or
  // beside the game.
  for (const fs::path& root : {library(), first_library}) {
    const InstallTemporaries temporaries = install_temporaries(root, "g1");
    for (const fs::path& leftover :
         {temporaries.download, temporaries.unpacked, temporaries.old, temporaries.trash}) {
      EXPECT_FALSE(fs::exists(leftover)) << leftover;
    }
  }
  EXPECT_FALSE(fs::exists(game_folder()));
  std::error_code ignored;
  // This folder lies in /dev/shm, outside the test's home folder, so it is removed by hand.
  fs::remove_all(first_library, ignored);
}

TEST_F(InstallGameTest, ARefusedSwapRemovesItsUnpackedFolderAtOnce) {
  install(game_folder(), record("g1", game_folder()));
  test::DownloadServer server(package());
  platform::FakeFileOps files;
  platform::ScopedOverride<platform::FileOps> use(files);
  // The unpacked folder is .g1.new, whose path does not contain "/g1". The record's rename inside
  // it therefore passes, and the fault hits the first move of the game folder itself.
  files.fail_on_path(platform::FakeFileOps::Op::move, game_folder().string(), 1, EACCES);

  auto installed = install_game(manifest_for(server));

  ASSERT_FALSE(installed.ok());
  EXPECT_TRUE(installed.message().starts_with("cannot replace the current install"))
      << installed.message();
  EXPECT_FALSE(fs::exists(install_temporaries(library(), "g1").unpacked));
  // The old record has version 1.0.0 and the manifest 2.0.0, so this shows that the old install is
  // still in place.
  EXPECT_EQ(read_installed_record("g1")->version, "1.0.0");
}

// A kill during unpacking left the whole verified package: the next install
// checks its digest and unpacks it without fetching it again.
TEST_F(InstallGameTest, AWholeVerifiedPackageLeftBehindIsUsedAgain) {
  test::DownloadServer server(package());
  const InstallTemporaries temporaries = install_temporaries(library(), "g1");
  write_text(temporaries.download, server.body());
  // A remnant of the interrupted unpacking; it must not be mixed into the new install.
  write_text(temporaries.unpacked / "half.txt", "half");

  auto installed = install_game(manifest_for(server));

  ASSERT_TRUE(installed.ok()) << installed.message();
  // No request at all, not even a probe: the digest of the file on disk was enough.
  EXPECT_TRUE(server.requests().empty());
  EXPECT_EQ(read_text(game_folder() / "data" / "level.txt"), "level two");
  EXPECT_FALSE(fs::exists(game_folder() / "half.txt"));
  EXPECT_FALSE(fs::exists(temporaries.download));

  // Other bytes of the same size are fetched again.
  std::string other = server.body();
  // Flips one bit in the middle and keeps the length, so only the digest can tell this file from
  // the real package.
  other[other.size() / 2] ^= 1;
  write_text(temporaries.download, other);
  ASSERT_TRUE(install_game(manifest_for(server)).ok());
  // The request list was still empty after the first install, so whatever it holds now came from
  // the second.
  EXPECT_FALSE(server.requests().empty());
}

TEST_F(InstallGameTest, UpdateCarriesTheLiveSettingsByteForByte) {
  // The explicit length keeps the zero byte from ending the string. The 20 bytes are 14 of JSON, a
  // newline, 0xff, the zero byte and " ta"; neither a text conversion nor a JSON rewrite would
  // carry them over unchanged.
  const std::string settings("{\"keys\":[1,2]}\n\xff\x00 tail", 20);
  write_text(game_folder() / "zolvex-live-config.json", settings);
  write_text(game_folder() / "old-only.txt", "old");
  install(game_folder(), record("g1", game_folder()));
  test::DownloadServer server(package());
  auto installed = install_game(manifest_for(server));
  ASSERT_TRUE(installed.ok()) << installed.message();
  EXPECT_EQ(read_text(game_folder() / "zolvex-live-config.json"), settings);
  // The game folder is replaced as a whole, not merged: a file that only the old version had
  // disappears.
  EXPECT_FALSE(fs::exists(game_folder() / "old-only.txt"));
  EXPECT_TRUE(logged("games.log", "preserved LIVE settings for g1 across install"));
}

TEST_F(InstallGameTest, RecordIsWrittenIntoTheFolderResolvedAtTheStart) {
  // The game lies in an earlier library; the temporaries lie in the current one.
  const fs::path earlier = default_library() / "g1";
  install(earlier, record("g1", earlier));
  const fs::path current = home_.path() / "current-library";
  // From here on library() names the new folder, while g1 is still found in the default library
  // through its record there.
  ASSERT_TRUE(set_library_path(current.string()).ok());
  test::DownloadServer server(package());
  auto installed = install_game(manifest_for(server));
  ASSERT_TRUE(installed.ok()) << installed.message();
  EXPECT_EQ(installed->install_path, earlier.string());
  EXPECT_EQ(read_text(earlier / "installed.json"), write_installed_record_json(*installed));
  EXPECT_EQ(read_text(earlier / "data" / "level.txt"), "level two");
  // The update must not leave a second copy of the game in the current library.
  EXPECT_FALSE(fs::exists(current / "g1"));
}

TEST_F(InstallGameTest, AFolderThatIsNotAGameIsNeverReplaced) {
  // Begins with a space because the folder's path is put in front of it.
  const std::string not_a_game =
      " already exists and is not a Zolvex game; choose another library folder.";
  // Each row describes what occupies the place of the game folder before the install. An empty
  // refusal means that the install must go through.
  struct Row {
    const char* name;
    std::function<void(const fs::path&)> lay_out;
    std::string refusal;  // after the folder's path; empty: installed
  };
  const std::vector<Row> rows{
      {"a folder of the user's own",
       [](const fs::path& folder) { write_text(folder / "song.ogg", "la la"); }, not_a_game},
      {"a plain file", [](const fs::path& folder) { write_text(folder, "notes"); }, not_a_game},
      {"an empty folder", [](const fs::path& folder) { fs::create_directories(folder); }, ""},
      {"an installed.json that is not a record",
       [](const fs::path& folder) {
         write_text(folder / "installed.json", "{\"theme\":\"dark\"}");
         write_text(folder / "notes.txt", "mine");
       },
       not_a_game},
      {"a record whose id names another folder",
       [](const fs::path& folder) {
         // The record itself is valid, but its id belongs to a folder named elsewhere and not to
         // g1, so the folder does not count as that game's install.
         install(folder, record("elsewhere", folder));
         write_text(folder / "notes.txt", "mine");
       },
       not_a_game},
      {"another id of the same folder",
       [](const fs::path& folder) { install(folder, record("g.1", folder)); },
       " already holds Game g.1; it was not replaced."},
      {"this game's own record",
       [](const fs::path& folder) { install(folder, record("g1", folder)); }, ""},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Clears the game folder and the temporaries of the row before, so each layout starts from
    // nothing.
    fs::remove_all(library());
    row.lay_out(game_folder());
    // Compared again after a refusal, so that even an installed.json that is no valid record is
    // shown to be left alone.
    const std::string record_before = read_text(game_folder() / "installed.json");
    test::DownloadServer server(package());
    auto installed = install_game(manifest_for(server));
    if (!row.refusal.empty()) {
      ASSERT_FALSE(installed.ok());
      EXPECT_EQ(installed.message(), game_folder().string() + row.refusal);
      // The folder is judged before any network traffic, so a refusal costs no download.
      EXPECT_TRUE(server.requests().empty());
      EXPECT_EQ(read_text(game_folder() / "installed.json"), record_before);
    } else {
      EXPECT_TRUE(installed.ok()) << installed.message();
    }
  }
  // Looks at the last row's result: a folder holding this game's own record was really updated.
  EXPECT_EQ(read_text(library() / "g1" / "data" / "level.txt"), "level two");
}

TEST_F(InstallGameTest, AnInterruptedSwapIsRepairedBeforeTheInstallStarts) {
  // A swap cut short after the game folder went to .old: only .old holds
  // the install and the player's LIVE settings.
  const InstallTemporaries temporaries = install_temporaries(library(), "g1");
  // The record lies in .old but names the game folder as its install path, just as a swap leaves
  // it after its first rename.
  install(temporaries.old, record("g1", game_folder()));
  write_text(temporaries.old / "zolvex-live-config.json", "{\"mine\":true}");
  test::DownloadServer server(package());
  auto installed = install_game(manifest_for(server));
  ASSERT_TRUE(installed.ok()) << installed.message();
  // The settings made two trips: back from .old with the repaired folder, then over into the new
  // version in place of the package's own file.
  EXPECT_EQ(read_text(game_folder() / "zolvex-live-config.json"), "{\"mine\":true}");
  EXPECT_TRUE(logged("games.log", "swap repair for g1: restored " + game_folder().string() +
                                      " from " + temporaries.old.string()));
  EXPECT_FALSE(fs::exists(temporaries.old));
}

TEST_F(InstallGameTest, CorruptPackageIsRefusedAndItsTemporariesRemoved) {
  test::DownloadServer server(package());
  GameManifest game = manifest_for(server);
  // A well-formed digest of 64 hex digits that does not match the body. The size is still right,
  // so the download completes and the verification is what fails.
  game.download.sha256 = std::string(64, 'a');
  auto installed = install_game(game);
  ASSERT_FALSE(installed.ok());
  EXPECT_EQ(installed.message(),
            "Downloaded file failed verification. The download may be corrupt.");
  const InstallTemporaries temporaries = install_temporaries(library(), "g1");
  // Unlike a paused download, a package that failed verification is not kept for the next attempt.
  EXPECT_FALSE(fs::exists(temporaries.download));
  EXPECT_FALSE(fs::exists(temporaries.parts));
  EXPECT_FALSE(fs::exists(game_folder()));
  EXPECT_EQ(
      pipeline_events().back(),
      R"({"phase":"failed","gameId":"g1","message":"Downloaded file failed verification. The download may be corrupt."})");
  EXPECT_TRUE(
      logged("updater.log",
             "install failed: Downloaded file failed verification. The download may be corrupt."));
}

TEST_F(InstallGameTest, RunningGameIsRefusedBeforeAnything) {
  // The entry alone makes the game count as running; no process object is needed. It is taken out
  // right after the install, before the asserts, because later tests install g1 too.
  keep_running_game("g1", nullptr);
  test::DownloadServer server(package());
  auto installed = install_game(manifest_for(server));
  (void)take_running_game("g1");
  ASSERT_FALSE(installed.ok());
  EXPECT_EQ(installed.message(), "Close Game g1 before updating it.");
  EXPECT_TRUE(logged("updater.log", "install refused, g1 is running"));
  EXPECT_FALSE(logged("updater.log", "install started: g1"));
  // This refusal emits no progress event, unlike the one for a program in use, which reports a
  // failed phase.
  EXPECT_TRUE(progress_events().empty());
  EXPECT_TRUE(server.requests().empty());
}

TEST_F(InstallGameTest, ProgramInUseIsRefusedWithoutARequest) {
  install(game_folder(), record("g1", game_folder()));
  // The upper-case extension shows that the search for programs in use does not depend on the case
  // of the letters.
  const fs::path program = game_folder() / "Game.EXE";
  // The program has to run from a file inside the game folder; starting /bin/sleep directly would
  // leave that folder unused.
  fs::copy_file("/bin/sleep", program);
  fs::permissions(program, fs::perms::owner_all);
  pid_t child = 0;
  const std::string path = program.string();
  char* argv[] = {const_cast<char*>(path.c_str()), const_cast<char*>("30"), nullptr};
  // posix_spawn returns the error number itself, with 0 for success.
  ASSERT_EQ(posix_spawn(&child, path.c_str(), nullptr, nullptr, argv, environ), 0);

  test::DownloadServer server(package());
  auto installed = install_game(manifest_for(server));
  // The child is ended and reaped before the asserts, so a failing one leaves no process behind.
  kill(child, SIGKILL);
  waitpid(child, nullptr, 0);

  ASSERT_FALSE(installed.ok());
  EXPECT_EQ(installed.message(), "Game g1 is open - close it and try again (Game.EXE is in use).");
  EXPECT_TRUE(logged("games.log", "install for g1 refused: Game.EXE is in use"));
  EXPECT_TRUE(server.requests().empty());
  EXPECT_EQ(
      pipeline_events(),
      (std::vector<std::string>{
          R"({"phase":"failed","gameId":"g1","message":"Game g1 is open - close it and try again (Game.EXE is in use)."})"}));
}

TEST_F(InstallGameTest, SecondInstallOfOneFolderIsRefusedWhileTheFirstRuns) {
  test::DownloadServer server(package());
  // Holds the first install in its download, without a single body byte, until the stalls are
  // released.
  server.set_script([](const test::ServedRequest&) { return test::Reply::stall_after(0); });
  auto first = std::async(std::launch::async, [&] { return install_game(manifest_for(server)); });
  // Once a request has arrived the first install has claimed its folder; starting the second
  // earlier would leave open which of the two is refused.
  for (int i = 0; i < 500 && server.requests().empty(); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  ASSERT_FALSE(server.requests().empty());

  // "g.1" names the same folder as "g1".
  for (const std::string id : {"g1", "g.1"}) {
    SCOPED_TRACE(id);
    auto second = install_game(manifest_for(server, id));
    ASSERT_FALSE(second.ok());
    EXPECT_EQ(second.message(), "Game " + id + " is already downloading.");
    EXPECT_TRUE(logged("games.log", "install for " + id + " refused: one is already running"));
    EXPECT_TRUE(logged("updater.log", "install failed: Game " + id + " is already downloading."));
  }
  // The refused installs show up in the logs and in their answers, but the progress events say
  // nothing of them.
  EXPECT_TRUE(pipeline_events().empty());

  // Marked before the release, so the first install finds the cancel when its stalled request
  // moves again.
  mark_cancelled("g1");
  server.release_stalls();
  auto outcome = first.get();
  EXPECT_FALSE(outcome.ok());
  EXPECT_TRUE(ACTIVE_INSTALLS().lock()->empty());
  EXPECT_FALSE(is_cancelled("g1"));  // cleared when the install ended
}

TEST_F(InstallGameTest, PauseAnswersTheMarkerAndEmitsPaused) {
  test::DownloadServer server(std::string(64 * 1024, 'x'));
  // Set before the install starts, which shows that starting does not wipe an existing pause mark.
  mark_paused("g1");
  auto installed = install_game(manifest_for(server));
  unmark_paused("g1");
  ASSERT_FALSE(installed.ok());
  // A pause travels the error path: the marker is the error message and is logged as a failure,
  // while the event says paused and not failed.
  EXPECT_EQ(installed.message(), "__zolvex_paused__");
  EXPECT_EQ(pipeline_events().back(), phase("paused", "g1"));
  EXPECT_TRUE(logged("updater.log", "install failed: __zolvex_paused__"));
  EXPECT_TRUE(ACTIVE_INSTALLS().lock()->empty());
}

}  // namespace
}  // namespace zl::install
