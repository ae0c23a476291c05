// Folder paths that hold control characters, linked or relative library.txt
// texts, and a leftover ".moving" folder the launcher did not make: nothing
// of the user's is made, removed or followed.
#include <array>

#include "core/log_writer.hpp"
#include "install_manager/installed_records.hpp"
#include "install_manager/library_registry.hpp"
#include "install_manager/move_installed_game.hpp"
#include "library_fixture.hpp"
#include "model/shown_value.hpp"

namespace zl::install {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;

constexpr std::string_view kRefusal = "A folder path cannot hold control characters.";

// Each test starts with one installed game and a folder of the user's own. The id "racer.2" loses
// its dot in the folder name, which is why the checks look for "racer2".
class FolderPathTextTest : public test_support::LibraryTest {
 protected:
  FolderPathTextTest() {
    install(game_folder(), record("racer.2", game_folder()));
    write_text(docs() / "thesis.txt", "years of work");
  }
  fs::path game_folder() const { return default_library() / "racer2"; }
  fs::path docs() const { return home_.path() / "docs"; }
  // The texts that cut a path short for the system or break a line apart.
  std::array<std::string, 4> control_paths() const {
    // The part before each control character is the existing docs folder, so a path cut short
    // there would land in the user's files. The s suffix keeps the NUL and what follows it; as a
    // plain literal the text would end at the NUL. U+0085 lies outside the ASCII control range, so
    // a check limited to that range would miss it.
    return {docs().string() + "\0/x"s, docs().string() + "\n/x", docs().string() + "\x1b[2J/x",
            docs().string() + "\u0085/x"};
  }
  void expect_untouched() const {
    EXPECT_EQ(read_text(docs() / "thesis.txt"), "years of work");
    // A move would show up under either name: the finished folder or the ".moving" copy it works
    // on.
    EXPECT_FALSE(fs::exists(docs() / "racer2"));
    EXPECT_FALSE(fs::exists(docs() / ".racer2.moving"));
    EXPECT_TRUE(fs::exists(game_folder() / "installed.json"));
    EXPECT_EQ(list_installed_games().size(), 1u);
    EXPECT_FALSE(fs::exists(history_file()));
  }
};

TEST_F(FolderPathTextTest, move_and_library_refuse_a_control_character_before_anything) {
  for (const std::string& path : control_paths()) {
    SCOPED_TRACE(shown_value(path));
    const auto moved = move_installed_game("racer.2", path);
    ASSERT_FALSE(moved.ok());
    EXPECT_EQ(moved.message(), kRefusal);
    const auto set = set_library_path(path);
    ASSERT_FALSE(set.ok());
    EXPECT_EQ(set.message(), kRefusal);
    // The refused path must not have been stored either, or a later call would read it back as the
    // library.
    EXPECT_FALSE(read_library_path().has_value());
    expect_untouched();
  }
  // Not even the folder before the control character is made.
  const fs::path fresh = home_.path() / "fresh";
  // The docs folder already existed, so creating it again would have gone unnoticed above; "fresh"
  // does not exist yet and would give it away.
  EXPECT_FALSE(set_library_path(fresh.string() + "\0/x"s).ok());
  EXPECT_FALSE(move_installed_game("racer.2", fresh.string() + "\0/x"s).ok());
  EXPECT_FALSE(fs::exists(fresh));
}

TEST_F(FolderPathTextTest, library_txt_that_names_no_full_plain_path_is_not_the_library) {
  const fs::path elsewhere = home_.path() / "elsewhere";
  // The text behind the link is a full, plain path. The link row can therefore be turned down only
  // for being a link, and following it would name "elsewhere".
  write_text(home_.path() / "aside.txt", elsewhere.string());
  struct Row {
    std::string name;
    std::string text;  // empty: library.txt is a link to aside.txt
  };
  const std::array rows{
      Row{"NUL", elsewhere.string() + "\0/x"s},
      Row{"line feed", elsewhere.string() + "\n/x"},
      Row{"ESC", elsewhere.string() + "\x1b/x"},
      Row{"relative", "elsewhere/games"},
      Row{"link", ""},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    const fs::path legacy = app_data() / "library.txt";
    fs::create_directories(app_data());
    if (row.text.empty()) {
      fs::create_symlink(home_.path() / "aside.txt", legacy);
    } else {
      write_text(legacy, row.text);
    }
    // The two readers answer differently: get_library_path falls back to the default library,
    // while read_library_path reports that nothing usable is stored.
    EXPECT_EQ(get_library_path().value(), default_library().string());
    EXPECT_FALSE(read_library_path().has_value());
    EXPECT_FALSE(fs::exists(elsewhere));
    // A relative text would resolve against the working directory, so that place is checked as
    // well.
    EXPECT_FALSE(fs::exists("elsewhere"));
    // symlink_status looks at the link itself and not at its target. The rejected library.txt,
    // file or link, stays where it is.
    EXPECT_TRUE(fs::exists(fs::symlink_status(legacy)));
    // Cleared for the next row, since a symlink cannot be created over an existing name.
    fs::remove(legacy);
  }
}

TEST_F(FolderPathTextTest, a_leftover_moving_folder_of_the_users_is_kept_aside) {
  const fs::path destination = home_.path() / "disk2";
  // The folder has the name the move needs for its own copy but holds no game record, which marks
  // it as the user's.
  write_text(destination / ".racer2.moving" / "notes.txt", "mine");
  const auto moved = move_installed_game("racer.2", destination.string());
  // The leftover does not stop the move: it is renamed with ".kept" added, which frees the name,
  // and its contents stay readable there.
  ASSERT_TRUE(moved.ok()) << moved.message();
  EXPECT_TRUE(fs::exists(destination / "racer2" / "installed.json"));
  const fs::path aside = destination / ".racer2.moving.kept";
  EXPECT_EQ(read_text(aside / "notes.txt"), "mine");
  EXPECT_TRUE(logged("games.log", "moved " + (destination / ".racer2.moving").string() +
                                      ", which the launcher did not make, aside to " +
                                      aside.string()));

  // The launcher's own copy (its record names the game) is removed.
  const fs::path back = home_.path() / "disk3";
  // The game now lives on disk2 and moves on to disk3. This leftover carries a record for the same
  // id, so it is deleted, and no ".kept" folder may appear.
  install(back / ".racer2.moving", record("racer.2", back / ".racer2.moving"));
  const auto moved_back = move_installed_game("racer.2", back.string());
  ASSERT_TRUE(moved_back.ok()) << moved_back.message();
  EXPECT_FALSE(fs::exists(back / ".racer2.moving"));
  EXPECT_FALSE(fs::exists(back / ".racer2.moving.kept"));
}

// A link in place of the data or the logs folder is not followed: the
// library's commands name the folder, log lines are skipped.
class LinkedFolderTest : public test_support::LibraryTest {};

TEST_F(LinkedFolderTest, a_linked_data_or_logs_folder_is_not_used) {
  const fs::path elsewhere = home_.path() / "elsewhere";
  fs::create_directories(elsewhere);
  // Only the parent is created: the link needs the data folder's own name to be free.
  fs::create_directories(app_data().parent_path());
  fs::create_directory_symlink(elsewhere, app_data());
  const auto library = get_library_path();
  ASSERT_FALSE(library.ok());
  // The link's target is a real directory, so this error shows that the link itself was judged.
  // The number 20 is ENOTDIR on Linux.
  EXPECT_EQ(library.message(),
            "cannot use " + app_data().string() + ": Not a directory (os error 20)");
  EXPECT_TRUE(fs::is_empty(elsewhere));

  const fs::path logs = core::logs_dir();
  // An existing logs folder has to go first, or the link could not take its place.
  fs::remove_all(logs);
  const fs::path other_logs = home_.path() / "other-logs";
  fs::create_directories(other_logs);
  fs::create_directory_symlink(other_logs, logs);
  core::append_log("games.log", "a line");
  EXPECT_TRUE(fs::is_empty(other_logs));
}

}  // namespace
}  // namespace zl::install
