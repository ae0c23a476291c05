// Moving, uninstalling, checking and cleaning up installed games.
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <functional>

#include "install_manager/dir_size.hpp"
#include "install_manager/game_health.hpp"
#include "install_manager/install_cache.hpp"
#include "install_manager/install_controls.hpp"
#include "install_manager/installed_records.hpp"
#include "install_manager/library_location.hpp"
#include "install_manager/library_registry.hpp"
#include "install_manager/move_installed_game.hpp"
#include "install_manager/move_repair.hpp"
#include "install_manager/uninstall_game.hpp"
#include "library_fixture.hpp"
#include "platform/file_ops.fake.hpp"

namespace zl::install {
namespace {

namespace fs = std::filesystem;

// Each test starts with racer.2 installed in the default library. Its id and its folder name,
// racer2, differ, so the tests also show whether a function maps one to the other.
class MaintenanceTest : public test_support::LibraryTest {
 protected:
  MaintenanceTest() { install(game_folder(), record("racer.2", game_folder(), 0, "bin/run.sh")); }
  fs::path game_folder() const { return default_library() / "racer2"; }
  std::string history() const { return read_text(history_file()); }
};

TEST_F(MaintenanceTest, move_within_a_file_system_renames_and_rewrites_the_record) {
  write_text(game_folder() / "zolvex-live-config.json", "{}");
  const fs::path destination = home_.path() / "second disk";
  const auto moved = move_installed_game("racer.2", "  " + destination.string() + "\t");
  ASSERT_TRUE(moved.ok()) << moved.message();
  const fs::path target = destination / "racer2";
  EXPECT_EQ(*moved, target.string());
  EXPECT_FALSE(fs::exists(game_folder()));
  EXPECT_EQ(read_text(target / "zolvex-live-config.json"), "{}");
  // The renamed folder brings its old record along, so install_path has to be rewritten, and the
  // temporary file used for that must be gone afterwards.
  const auto record = parse_installed_record(read_text(target / "installed.json"));
  ASSERT_TRUE(record.has_value());
  EXPECT_EQ(record->install_path, target.string());
  EXPECT_FALSE(fs::exists(target / "installed.json.tmp"));
  // The library setting still names the default folder, so the game is found again through this
  // history line, which holds the root and not the game folder.
  EXPECT_EQ(history(), destination.string() + "\n");
  EXPECT_TRUE(logged("games.log", "moved racer.2 to " + target.string()));
  EXPECT_EQ(installed_executable_path("racer.2").value(),
            target / "bin/run.sh");  // found by its new root
}

TEST_F(MaintenanceTest, move_into_the_folder_that_holds_it_changes_nothing) {
  const std::string before = read_text(game_folder() / "installed.json");
  for (const std::string& same : {default_library().string(), default_library().string() + "/",
                                  default_library().string() + "//./"}) {
    SCOPED_TRACE(same);
    EXPECT_EQ(move_installed_game("racer.2", same).value(), game_folder().string());
  }
  EXPECT_EQ(read_text(game_folder() / "installed.json"), before);
  EXPECT_FALSE(fs::exists(history_file()));
  EXPECT_EQ(log_text("games.log").find("moved"), std::string::npos);
}

TEST_F(MaintenanceTest, move_refusals_touch_neither_folder) {
  write_text(home_.path() / "a-file", "x");
  const fs::path occupied = home_.path() / "occupied";
  // A folder of the same name that holds something else: a move must neither replace it nor merge
  // into it.
  write_text(occupied / "racer2" / "keep.txt", "mine");
  const fs::path other_game = default_library() / "other2";
  install(other_game, record("other2", other_game));
  struct Row {
    std::string id;
    std::string destination;
    std::string error_start;
  };
  // a-file/x cannot be created, as its parent is a regular file. occupied itself is usable, only
  // its racer2 is taken. The last destination would make a library inside another game's folder.
  const std::array rows{
      Row{"other", occupied.string(), "That game is not installed."},
      Row{"!!!", occupied.string(), "That game id is not valid."},
      Row{"racer.2", " \t", "Choose a folder to move it to."},
      Row{"racer.2", (home_.path() / "a-file/x").string(),
          "cannot use " + (home_.path() / "a-file/x").string() + ": "},
      Row{"racer.2", occupied.string(), (occupied / "racer2").string() + " already exists."},
      Row{"racer.2", "relative/disk", "Choose a full folder path for the library."},
      Row{"racer.2", (other_game / "sub").string(),
          "Choose a folder outside the folder of Game other2."},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.id + " -> " + row.destination);
    const auto moved = move_installed_game(row.id, row.destination);
    ASSERT_FALSE(moved.ok());
    EXPECT_TRUE(moved.message().starts_with(row.error_start)) << moved.message();
  }
  EXPECT_TRUE(fs::exists(game_folder() / "installed.json"));
  EXPECT_EQ(read_text(occupied / "racer2" / "keep.txt"), "mine");
  EXPECT_FALSE(fs::exists("relative"));
  EXPECT_FALSE(fs::exists(other_game / "sub"));
}

TEST_F(MaintenanceTest, move_into_the_games_own_folder_is_refused_before_anything_is_made) {
  fs::create_directory_symlink(game_folder() / "bin", home_.path() / "into-game");
  // Four ways to the same place: the folder itself, a path below it that does not exist yet, one
  // that leaves by .. and comes back, and a link. A comparison of path texts would miss the link,
  // whose own path lies outside the game.
  const std::array destinations{
      game_folder().string(), (game_folder() / "sub" / "deeper").string(),
      (game_folder() / ".." / "racer2" / "x").string(),
      (home_.path() / "into-game" / "y").string(),  // a link that leads inside
  };
  const std::string record_before = read_text(game_folder() / "installed.json");
  for (const auto& destination : destinations) {
    SCOPED_TRACE(destination);
    const auto moved = move_installed_game("racer.2", destination);
    ASSERT_FALSE(moved.ok());
    EXPECT_EQ(moved.message(), "cannot move a game into its own folder");
  }
  EXPECT_FALSE(fs::exists(game_folder() / "racer2"));
  EXPECT_FALSE(fs::exists(game_folder() / "sub"));
  EXPECT_FALSE(fs::exists(game_folder() / "x"));
  EXPECT_FALSE(fs::exists(game_folder() / "bin" / "y"));
  EXPECT_EQ(read_text(game_folder() / "installed.json"), record_before);
  EXPECT_FALSE(fs::exists(history_file()));
}

// A library on /dev/shm (tmpfs) and a destination under HOME are two file
// systems, so the move has to copy.
class CrossFileSystemMoveTest : public test_support::LibraryTest {
 protected:
  // Builds a game with a data file, a link that leads back to its own folder and a link that leads
  // out of the game. A copy that followed links would go round in the first and pick up foreign
  // content through the second.
  void SetUp() override {
    std::string pattern = "/dev/shm/zl-library-XXXXXX";
    // mkdtemp replaces the six X in the string itself, so pattern holds the real path afterwards.
    // Without /dev/shm there is no second file system to count on, and the test is skipped.
    if (!fs::is_directory("/dev/shm") || mkdtemp(pattern.data()) == nullptr)
      GTEST_SKIP() << "no /dev/shm";
    shm_library_ = pattern;
    ASSERT_TRUE(save_library_path(shm_library_.string()).ok());
    install(shm_library_ / "racer2", record("racer.2", shm_library_ / "racer2", 0, "bin/run.sh"));
    write_text(shm_library_ / "racer2" / "data" / "level.bin", std::string(5000, 'x'));
    fs::create_directory_symlink(".", shm_library_ / "racer2" / "data" / "loop");
    fs::create_symlink("/etc/hostname", shm_library_ / "racer2" / "outside-link");
  }
  void TearDown() override {
    // The folder lies outside the temporary HOME, so it has to be removed here. googletest also
    // calls TearDown after a skip in SetUp, when shm_library_ is still empty; the error code keeps
    // a failed removal from throwing.
    std::error_code ignored;
    if (!shm_library_.empty()) fs::remove_all(shm_library_, ignored);
  }
  fs::path shm_library_;
};

TEST_F(CrossFileSystemMoveTest, copies_the_tree_with_links_as_links_then_removes_the_old_folder) {
  const fs::path destination = home_.path() / "disk2";
  const auto moved = move_installed_game("racer.2", destination.string());
  ASSERT_TRUE(moved.ok()) << moved.message();
  const fs::path target = destination / "racer2";
  EXPECT_FALSE(fs::exists(shm_library_ / "racer2"));
  EXPECT_EQ(read_text(target / "data" / "level.bin"), std::string(5000, 'x'));
  // A link is copied with its text, so "." now means the new data folder, and the content of
  // /etc/hostname is not brought in.
  EXPECT_TRUE(fs::is_symlink(target / "data" / "loop"));
  EXPECT_EQ(fs::read_symlink(target / "data" / "loop"), ".");
  EXPECT_EQ(fs::read_symlink(target / "outside-link"), "/etc/hostname");
  EXPECT_EQ(parse_installed_record(read_text(target / "installed.json"))->install_path,
            target.string());
  // The application-data folder did not exist (the library is elsewhere); the
  // history line is written all the same, so the game is found again.
  EXPECT_EQ(read_text(history_file()), destination.string() + "\n");
  EXPECT_EQ(installed_executable_path("racer.2").value(), target / "bin/run.sh");
  EXPECT_TRUE(logged("games.log", "moved racer.2 to " + target.string()));
}

TEST_F(CrossFileSystemMoveTest,
       a_copy_that_fails_half_way_leaves_the_old_folder_whole_and_no_target) {
  // A named pipe makes the copy fail at one known path without changing any rights, which a root
  // user would bypass.
  const fs::path fifo = shm_library_ / "racer2" / "zz-pipe";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const fs::path destination = home_.path() / "disk2";
  const auto moved = move_installed_game("racer.2", destination.string());
  ASSERT_FALSE(moved.ok());
  EXPECT_TRUE(moved.message().starts_with("cannot copy " + fifo.string() + ": "))
      << moved.message();
  // The target name must not appear for an unfinished copy, and the old folder may go only after a
  // finished one, so a failure leaves the source as the one game.
  EXPECT_FALSE(fs::exists(destination / "racer2"));
  EXPECT_EQ(read_text(shm_library_ / "racer2" / "data" / "level.bin"), std::string(5000, 'x'));
  EXPECT_TRUE(fs::exists(shm_library_ / "racer2" / "installed.json"));
  EXPECT_FALSE(fs::exists(history_file()));
}

// A kill at every file operation of a move to another file system, then the
// start-up repair: one whole game is listed, where its record says, and
// nothing left over blocks the next move there.
TEST_F(CrossFileSystemMoveTest, a_kill_at_any_step_leaves_one_whole_game) {
  const fs::path destination = home_.path() / "disk2";
  const fs::path source = shm_library_ / "racer2";
  // Puts both sides back to the start: no destination, and a complete game on /dev/shm. Each round
  // needs it, because the round before ends by moving the game once more.
  const auto lay_out = [&] {
    fs::remove_all(destination);
    fs::remove_all(shm_library_);
    fs::create_directories(shm_library_);
    install(source, record("racer.2", source, 0, "bin/run.sh"));
    write_text(source / "data" / "level.bin", std::string(5000, 'x'));
    write_text(source / "data" / "more.bin", std::string(3000, 'y'));
  };
  lay_out();
  int steps = 0;
  {
    // A first move without a kill counts the file operations, so the loop below covers each of
    // them however many the move makes. The block ends the override before the rounds begin.
    platform::FakeFileOps files;
    platform::ScopedOverride<platform::FileOps> use(files);
    ASSERT_TRUE(move_installed_game("racer.2", destination.string()).ok());
    steps = static_cast<int>(files.calls().size());
  }
  // A move that went past the file operations would leave the loop with next to nothing to try, so
  // it fails here.
  ASSERT_GT(steps, 6);
  for (int kill_at = 1; kill_at <= steps; ++kill_at) {
    SCOPED_TRACE("kill at call " + std::to_string(kill_at) + " of " + std::to_string(steps));
    lay_out();
    // The move runs in a child process that can die in the middle while the parent stays to repair
    // and look. The child has its own fake and its own count, which starts at zero.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      platform::FakeFileOps files;
      platform::ScopedOverride<platform::FileOps> use(files);
      int seen = 0;
      files.before_each([&](const platform::FakeFileOps::Call&) {
        // Ends the child on reaching call kill_at: with 1 no operation has been done, with 2 one
        // has. _exit runs no destructors, so nothing is tidied up, as in a real kill, and the
        // temporary HOME that both processes use is not deleted.
        if (++seen == kill_at) _exit(0);
      });
      (void)move_installed_game("racer.2", destination.string());
      // The child must not return into googletest, where it would run the parent's checks and
      // teardown a second time on the same folders.
      _exit(0);
    }
    int status = 0;
    // The child has to be gone before the repair, which would otherwise work on a folder still
    // being moved.
    ASSERT_EQ(waitpid(child, &status, 0), child);

    repair_interrupted_moves();  // as at the next start

    const auto games = list_installed_games();
    ASSERT_EQ(games.size(), 1u);
    // Which side holds the game depends on the step at which the move died. Either is right, as
    // long as the record names that folder and the files in it are whole.
    const fs::path folder = games[0].install_path;
    EXPECT_TRUE(folder == source || folder == destination / "racer2") << folder;
    EXPECT_EQ(installed_executable_path("racer.2").value(), folder / "bin/run.sh");
    EXPECT_EQ(read_text(folder / "data" / "level.bin"), std::string(5000, 'x'));
    EXPECT_EQ(read_text(folder / "data" / "more.bin"), std::string(3000, 'y'));
    const fs::path other = folder == source ? destination / "racer2" : source;
    EXPECT_FALSE(fs::exists(other)) << other;
    for (const fs::path& leftover : {destination / ".racer2.moving", shm_library_ / ".racer2.move",
                                     shm_library_ / ".racer2.moved"}) {
      EXPECT_FALSE(fs::exists(leftover)) << leftover;
    }
    // The move can be made (again, or back).
    const fs::path next = folder == source ? destination : shm_library_;
    // Goes to the side the game is not on, where a leftover folder or working copy would be in the
    // way.
    const auto moved = move_installed_game("racer.2", next.string());
    EXPECT_TRUE(moved.ok()) << moved.message();
  }
}

TEST_F(CrossFileSystemMoveTest, a_copy_left_by_a_kill_never_blocks_a_later_move) {
  const fs::path destination = home_.path() / "disk2";
  // The working copy of a move that died: level.bin has 4 bytes instead of 5000. The new move must
  // start over, neither keeping this file nor stopping at it.
  write_text(destination / ".racer2.moving" / "data" / "level.bin", "part");
  const auto moved = move_installed_game("racer.2", destination.string());
  ASSERT_TRUE(moved.ok()) << moved.message();
  EXPECT_EQ(read_text(destination / "racer2" / "data" / "level.bin"), std::string(5000, 'x'));
  EXPECT_FALSE(fs::exists(destination / ".racer2.moving"));
}

TEST_F(MaintenanceTest, uninstall_removes_the_folder_and_never_follows_links) {
  const fs::path outside = home_.path() / "outside";
  write_text(outside / "precious", "keep");
  fs::create_directory_symlink(outside, game_folder() / "link");
  ASSERT_TRUE(uninstall_game("racer.2").ok());
  EXPECT_FALSE(fs::exists(game_folder()));
  EXPECT_EQ(read_text(outside / "precious"), "keep");

  // Nothing to remove counts as done. An empty folder without a record is removed too, while an id
  // that yields no folder name is an error.
  EXPECT_TRUE(uninstall_game("never-installed").ok());
  fs::create_directories(default_library() / "empty");
  EXPECT_TRUE(uninstall_game("empty").ok());
  EXPECT_FALSE(fs::exists(default_library() / "empty"));
  EXPECT_EQ(uninstall_game("!!!").message(), "That game id is not valid.");
  EXPECT_TRUE(fs::is_directory(default_library()));
}

TEST_F(MaintenanceTest, uninstall_leaves_a_folder_that_is_not_a_game_and_removes_the_record_last) {
  // Music is a usable folder name and the folder has content, but no installed.json. Unlike an
  // empty folder, it is refused and left as it is.
  write_text(default_library() / "Music" / "song.ogg", "la la");
  EXPECT_EQ(uninstall_game("Music").message(), "That game is not installed.");
  EXPECT_EQ(read_text(default_library() / "Music" / "song.ogg"), "la la");

  write_text(game_folder() / "data" / "level.txt", "level");
  {
    platform::FakeFileOps files;
    platform::ScopedOverride<platform::FileOps> use(files);
    // The record has to outlast the other files: with installed.json gone and files left, a second
    // uninstall would meet a folder like Music and refuse to finish.
    files.fail_call(platform::FakeFileOps::Op::remove_tree, 1, 5);
    EXPECT_EQ(uninstall_game("racer.2").message(),
              "cannot remove game: Access is denied. (os error 5)");
  }
  // Stopped half way: the record is still there, so it can be run again.
  EXPECT_TRUE(fs::exists(game_folder() / "installed.json"));
  ASSERT_TRUE(uninstall_game("racer.2").ok());
  EXPECT_FALSE(fs::exists(game_folder()));
}

// Every change the library's jobs make on disk goes through the file
// operations: a refused call is answered, and nothing is done beside it.
TEST_F(MaintenanceTest, the_library_jobs_change_the_disk_through_the_file_operations) {
  using Op = platform::FakeFileOps::Op;
  write_text(default_library() / "old.tmp", "left over");
  struct Row {
    const char* name;
    Op refused;
    std::function<std::string()> run;
    std::string expected;
  };
  // The rows run in order on one disk. The first uninstall stops at its last step, so racer.2 must
  // still have its record for the move in the third row to get as far as making a folder. Cache
  // clear answers with the bytes freed, not with the refusal: old.tmp holds 9 bytes, and the
  // answer is 0 because it stayed.
  const std::array rows{
      Row{"uninstall's last removal", Op::remove_entry,
          [] { return uninstall_game("racer.2").message(); },
          "cannot remove game: Access is denied. (os error 5)"},
      Row{"cache clear", Op::remove_entry,
          [] { return std::to_string(clear_install_cache().value()); }, "0"},
      Row{"move's new folder", Op::make_folders,
          [this] {
            return move_installed_game("racer.2", (home_.path() / "new" / "games").string())
                .message();
          },
          "Access is denied. (os error 5)"},
      Row{"library's new folder", Op::make_folders,
          [this] { return set_library_path((home_.path() / "lib" / "here").string()).message(); },
          "Access is denied. (os error 5)"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    platform::FakeFileOps files;
    platform::ScopedOverride<platform::FileOps> use(files);
    files.fail_from_now(row.refused, 5);
    const std::string answer = row.run();
    EXPECT_NE(answer.find(row.expected), std::string::npos) << answer;
    // Shows that the job did call the refused operation, so the answer above comes from the
    // refusal.
    EXPECT_GT(files.count(row.refused), 0);
  }
  EXPECT_TRUE(fs::exists(default_library() / "old.tmp"));
  EXPECT_FALSE(fs::exists(home_.path() / "new"));
  EXPECT_FALSE(fs::exists(home_.path() / "lib"));
}

// "a/b", "a.b" and "ab" all map to the folder "ab": only the id its record
// names is installed there; a folder whose installed.json is not a record of
// its own name is no game at all.
TEST_F(MaintenanceTest, a_folder_is_the_game_of_the_id_its_record_names_only) {
  const fs::path ab = default_library() / "ab";
  install(ab, record("ab", ab, 0, "run.sh"));
  const fs::path docs = default_library() / "docs";
  write_text(docs / "installed.json", "{\"theme\":\"dark\"}");
  write_text(docs / "notes.txt", "mine");
  const fs::path xy = default_library() / "xy";
  // A well-formed record, but it names zz while the folder is xy, so it makes this folder neither
  // game.
  install(xy, record("zz", xy, 0, "run.sh"));

  // Both ids lead to the folder ab, which exists and has a good record. Only comparing the id
  // inside that record keeps uninstall from deleting another game.
  for (const std::string id : {"a.b", "a/b"}) {
    SCOPED_TRACE(id);
    EXPECT_EQ(installed_executable_path(id).message(), "That game is not installed.");
    EXPECT_EQ(read_installed_record(id), std::nullopt);
    EXPECT_EQ(uninstall_game(id).message(), "That game is not installed.");
    EXPECT_EQ(move_installed_game(id, (home_.path() / "d").string()).message(),
              "That game is not installed.");
  }
  EXPECT_EQ(installed_executable_path("ab").value(), ab / "run.sh");
  for (const std::string id : {"docs", "xy"}) {
    SCOPED_TRACE(id);
    EXPECT_EQ(uninstall_game(id).message(), "That game is not installed.");
  }
  EXPECT_EQ(read_text(docs / "notes.txt"), "mine");
  EXPECT_TRUE(fs::exists(xy / "installed.json"));
  EXPECT_TRUE(fs::exists(ab / "installed.json"));
  std::vector<std::string> listed;
  for (const auto& game : list_installed_games()) listed.push_back(game.id);
  // The order in which a folder's entries are read is not fixed, so the ids are sorted before
  // comparing.
  std::sort(listed.begin(), listed.end());
  EXPECT_EQ(listed, (std::vector<std::string>{"ab", "racer.2"}));
}

TEST_F(MaintenanceTest, health_reports_each_outcome) {
  struct Row {
    std::string name;
    std::uint64_t recorded;
    std::uint64_t on_disk;
    bool delete_executable;
    bool ok;
    std::string detail;
    std::string executable = "bin/run.sh";
  };
  // An executable outside the folder counts as missing, as launch_game refuses it.
  write_text(default_library() / "elsewhere" / "run.sh", "#!/bin/sh\n");
  // The size may fall short by up to 4096 bytes: 10000 - 5904 = 4096 passes, 10000 - 5903 = 4097
  // does not. More than recorded is fine. With UINT64_MAX recorded, a tolerance added to that side
  // would wrap round to a small number and let the game pass.
  const std::array rows{
      Row{"intact", 1000, 1000, false, true, "intact"},
      Row{"short", 10000, 5000, false, false, "5000 bytes on disk, 10000 expected"},
      Row{"within tolerance", 10000, 5904, false, true, "intact"},
      Row{"just outside", 10000, 5903, false, false, "5903 bytes on disk, 10000 expected"},
      Row{"bigger", 10, 6000, false, true, "intact"},
      Row{"huge record", UINT64_MAX, 6000, false, false,
          "6000 bytes on disk, 18446744073709551615 expected"},
      Row{"no executable", 10, 6000, true, false, "executable bin/run.sh is missing"},
      Row{"executable outside the folder", 10, 6000, false, false,
          "executable ../elsewhere/run.sh is missing", "../elsewhere/run.sh"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    fs::remove_all(game_folder());
    install(game_folder(), record("racer.2", game_folder(), row.recorded, "bin/run.sh"));
    write_text(game_folder() / "installed.json",
               write_installed_record_json(
                   record("racer.2", game_folder(), row.recorded, row.executable)));
    // The folder is padded to exactly on_disk bytes, installed.json and the script included. The
    // check before the padding keeps the unsigned subtraction from wrapping.
    const std::uint64_t used = dir_size(game_folder());
    ASSERT_LE(used, row.on_disk);
    write_text(game_folder() / "pad", std::string(row.on_disk - used, 'p'));
    if (row.delete_executable) fs::remove(game_folder() / "bin/run.sh");
    // Measured again because deleting the executable takes its bytes off the padded size.
    const std::uint64_t measured = dir_size(game_folder());

    const auto health = check_game_health("racer.2");
    ASSERT_TRUE(health.ok()) << health.message();
    EXPECT_EQ(health->id, "racer.2");
    EXPECT_EQ(health->ok, row.ok);
    EXPECT_EQ(health->detail, row.detail);
    EXPECT_EQ(health->installedVersion, "1.0.0");
    EXPECT_EQ(health->recordedSize, row.recorded);
    EXPECT_EQ(health->sizeOnDisk, measured);
    EXPECT_EQ(health->missingExecutable, !row.ok && row.detail.starts_with("executable"));
    EXPECT_FALSE(health->missingDir);
  }
  EXPECT_EQ(check_game_health("absent").message(), "absent is not installed");
  write_text(game_folder() / "installed.json", "not json");
  EXPECT_EQ(check_game_health("racer.2").message(), "installed.json is unreadable");
}

TEST_F(MaintenanceTest, clear_cache_deletes_part_and_tmp_entries_at_the_top_only) {
  const fs::path library = default_library();
  write_text(library / "a.tmp", std::string(100, 'a'));
  write_text(library / "b.part" / "inner", std::string(50, 'b'));
  // The endings must match exactly, case included, so these three stay. The .racer2.parts below is
  // freed all the same, because its whole name marks it as a work file of racer2.
  const std::array kept{"upper.TMP", "c.parts", "d.tmpx"};
  for (const auto* name : kept) write_text(library / name, "keep");
  // racer2's paused download and its resume file are freed too.
  write_text(library / ".racer2.download", std::string(30, 'd'));
  write_text(library / ".racer2.parts", std::string(20, 'p'));
  write_text(game_folder() / "inside.tmp", "keep");
  const fs::path outside = home_.path() / "outside";
  write_text(outside / "precious.bin", std::string(1000, 'x'));
  fs::create_directory_symlink(outside, library / "link.part");

  const auto freed = clear_install_cache();
  ASSERT_TRUE(freed.ok()) << freed.message();
  // a.tmp gives 100 and b.part 50, then the download 30 and its resume file 20. The 1000 bytes
  // behind link.part stay on disk and are not counted.
  EXPECT_EQ(*freed, 150u + 50u + outside.string().size());  // the link counts its own size
  EXPECT_FALSE(fs::exists(library / "a.tmp"));
  EXPECT_FALSE(fs::exists(library / "b.part"));
  EXPECT_FALSE(fs::exists(fs::symlink_status(library / "link.part")));
  EXPECT_FALSE(fs::exists(library / ".racer2.download"));
  EXPECT_FALSE(fs::exists(library / ".racer2.parts"));
  EXPECT_TRUE(fs::exists(outside / "precious.bin"));
  for (const auto* name : kept) EXPECT_TRUE(fs::exists(library / name)) << name;
  EXPECT_TRUE(fs::exists(game_folder() / "inside.tmp"));
  EXPECT_EQ(clear_install_cache().value(), 0u);
}

// A failed install's package and half-unpacked folder are freed; an install
// under way, and an old install that is the only copy, are not touched.
TEST_F(MaintenanceTest, clear_cache_frees_the_leftovers_of_games_not_installing) {
  const fs::path library = default_library();
  write_text(library / ".g2.new" / "data" / "half.bin", std::string(300, 'n'));
  write_text(library / ".g2.download", std::string(200, 'd'));  // verified, no resume file
  write_text(library / ".g4.patch", std::string(40, 'p'));
  // With a whole racer2 beside it the old version is a spare, so its 70 bytes are freed.
  write_text(library / ".racer2.old" / "v1.txt", std::string(70, 'o'));  // racer2 is whole
  write_text(library / ".g3.new" / "busy.bin", "busy");                  // g3 is installing now
  write_text(library / ".g3.download", "busy");
  // The other case of .old: without a g5 folder this is the game itself, and it is put back as g5
  // instead of being deleted. That frees nothing, so the sum below is 300 + 200 + 40 + 70 = 610.
  const fs::path only_copy = library / ".g5.old";
  install(only_copy, record("g5", library / "g5"));  // no g5 folder: it comes back
  // This mark alone keeps .g3.new and .g3.download, whose names are of the same kind as those of
  // g2.
  ASSERT_TRUE(try_mark_installing("g3"));

  const auto freed = clear_install_cache();
  // Taken back before the first ASSERT that follows, which could leave the test early and keep g3
  // marked for later tests in this process.
  unmark_installing("g3");

  ASSERT_TRUE(freed.ok()) << freed.message();
  EXPECT_EQ(*freed, 300u + 200u + 40u + 70u);
  for (const char* gone : {".g2.new", ".g2.download", ".g4.patch", ".racer2.old", ".g5.old"}) {
    EXPECT_FALSE(fs::exists(library / gone)) << gone;
  }
  EXPECT_TRUE(fs::exists(library / ".g3.new" / "busy.bin"));
  EXPECT_TRUE(fs::exists(library / ".g3.download"));
  EXPECT_TRUE(fs::exists(library / "g5" / "installed.json"));
  EXPECT_TRUE(fs::exists(game_folder() / "installed.json"));
}

}  // namespace
}  // namespace zl::install
