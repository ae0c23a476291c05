// Moving, uninstalling, checking and cleaning up installed games.
#include <sys/stat.h>

#include <array>

#include "install_manager/dir_size.hpp"
#include "install_manager/game_health.hpp"
#include "install_manager/install_cache.hpp"
#include "install_manager/installed_records.hpp"
#include "install_manager/library_registry.hpp"
#include "install_manager/move_installed_game.hpp"
#include "install_manager/uninstall_game.hpp"
#include "library_fixture.hpp"
#include "platform/file_ops.fake.hpp"

namespace zl::install {
namespace {

namespace fs = std::filesystem;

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
  const auto record = parse_installed_record(read_text(target / "installed.json"));
  ASSERT_TRUE(record.has_value());
  EXPECT_EQ(record->install_path, target.string());
  EXPECT_FALSE(fs::exists(target / "installed.json.tmp"));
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
  write_text(occupied / "racer2" / "keep.txt", "mine");
  struct Row {
    std::string id;
    std::string destination;
    std::string error_start;
  };
  const std::array rows{
      Row{"other", occupied.string(), "That game is not installed."},
      Row{"!!!", occupied.string(), "That game id is not valid."},
      Row{"racer.2", " \t", "Choose a folder to move it to."},
      Row{"racer.2", (home_.path() / "a-file/x").string(),
          "cannot use " + (home_.path() / "a-file/x").string() + ": "},
      Row{"racer.2", occupied.string(), (occupied / "racer2").string() + " already exists."},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.id + " -> " + row.destination);
    const auto moved = move_installed_game(row.id, row.destination);
    ASSERT_FALSE(moved.ok());
    EXPECT_TRUE(moved.message().starts_with(row.error_start)) << moved.message();
  }
  EXPECT_TRUE(fs::exists(game_folder() / "installed.json"));
  EXPECT_EQ(read_text(occupied / "racer2" / "keep.txt"), "mine");
}

TEST_F(MaintenanceTest, move_into_the_games_own_folder_is_refused_before_anything_is_made) {
  fs::create_directory_symlink(game_folder() / "bin", home_.path() / "into-game");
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
  void SetUp() override {
    std::string pattern = "/dev/shm/zl-library-XXXXXX";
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
  const fs::path fifo = shm_library_ / "racer2" / "zz-pipe";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const fs::path destination = home_.path() / "disk2";
  const auto moved = move_installed_game("racer.2", destination.string());
  ASSERT_FALSE(moved.ok());
  EXPECT_TRUE(moved.message().starts_with("cannot copy " + fifo.string() + ": "))
      << moved.message();
  EXPECT_FALSE(fs::exists(destination / "racer2"));
  EXPECT_EQ(read_text(shm_library_ / "racer2" / "data" / "level.bin"), std::string(5000, 'x'));
  EXPECT_TRUE(fs::exists(shm_library_ / "racer2" / "installed.json"));
  EXPECT_FALSE(fs::exists(history_file()));
}

TEST_F(MaintenanceTest, uninstall_removes_the_folder_and_never_follows_links) {
  const fs::path outside = home_.path() / "outside";
  write_text(outside / "precious", "keep");
  fs::create_directory_symlink(outside, game_folder() / "link");
  ASSERT_TRUE(uninstall_game("racer.2").ok());
  EXPECT_FALSE(fs::exists(game_folder()));
  EXPECT_EQ(read_text(outside / "precious"), "keep");

  EXPECT_TRUE(uninstall_game("never-installed").ok());
  fs::create_directories(default_library() / "empty");
  EXPECT_TRUE(uninstall_game("empty").ok());
  EXPECT_FALSE(fs::exists(default_library() / "empty"));
  EXPECT_EQ(uninstall_game("!!!").message(), "That game id is not valid.");
  EXPECT_TRUE(fs::is_directory(default_library()));
}

TEST_F(MaintenanceTest, uninstall_leaves_a_folder_that_is_not_a_game_and_removes_the_record_last) {
  write_text(default_library() / "Music" / "song.ogg", "la la");
  EXPECT_EQ(uninstall_game("Music").message(), "That game is not installed.");
  EXPECT_EQ(read_text(default_library() / "Music" / "song.ogg"), "la la");

  write_text(game_folder() / "data" / "level.txt", "level");
  {
    platform::FakeFileOps files;
    platform::ScopedOverride<platform::FileOps> use(files);
    files.fail_call(platform::FakeFileOps::Op::remove_tree, 1, 5);
    EXPECT_EQ(uninstall_game("racer.2").message(),
              "cannot remove game: Access is denied. (os error 5)");
  }
  // Stopped half way: the record is still there, so it can be run again.
  EXPECT_TRUE(fs::exists(game_folder() / "installed.json"));
  ASSERT_TRUE(uninstall_game("racer.2").ok());
  EXPECT_FALSE(fs::exists(game_folder()));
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
    const std::uint64_t used = dir_size(game_folder());
    ASSERT_LE(used, row.on_disk);
    write_text(game_folder() / "pad", std::string(row.on_disk - used, 'p'));
    if (row.delete_executable) fs::remove(game_folder() / "bin/run.sh");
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
  const std::array kept{".racer2.download", ".racer2.parts", ".racer2.new", ".racer2.old",
                        ".racer2.patch",    "upper.TMP",     "c.parts",     "d.tmpx"};
  for (const auto* name : kept) write_text(library / name, "keep");
  write_text(game_folder() / "inside.tmp", "keep");
  const fs::path outside = home_.path() / "outside";
  write_text(outside / "precious.bin", std::string(1000, 'x'));
  fs::create_directory_symlink(outside, library / "link.part");

  const auto freed = clear_install_cache();
  ASSERT_TRUE(freed.ok()) << freed.message();
  EXPECT_EQ(*freed, 150u + outside.string().size());  // the link counts its own size
  EXPECT_FALSE(fs::exists(library / "a.tmp"));
  EXPECT_FALSE(fs::exists(library / "b.part"));
  EXPECT_FALSE(fs::exists(fs::symlink_status(library / "link.part")));
  EXPECT_TRUE(fs::exists(outside / "precious.bin"));
  for (const auto* name : kept) EXPECT_TRUE(fs::exists(library / name)) << name;
  EXPECT_TRUE(fs::exists(game_folder() / "inside.tmp"));
  EXPECT_EQ(clear_install_cache().value(), 0u);
}

}  // namespace
}  // namespace zl::install
