/*
 * Checks how installed.json is written, parsed, stored and looked up across the library folders,
 * and how a folder's size is measured. Most tests lay out real folders under a temporary HOME
 * through LibraryTest, then ask the library functions what they find there. The lookups share one
 * list of library roots, so a test that needs more than the default library sets the current one
 * and the history first.
 */
#include "install_manager/installed_records.hpp"

#include <array>

#include "install_manager/dir_size.hpp"
#include "install_manager/library_history.hpp"
#include "install_manager/library_registry.hpp"
#include "install_manager/library_roots.hpp"
#include "library_fixture.hpp"

namespace zl::install {
namespace {

using test_support::LibraryTest;
namespace fs = std::filesystem;

TEST(installed_records, parse_skips_byte_order_marks_and_refuses_trailing_text) {
  InstalledGame game{"g", "G", "1", "g.sh", "/lib/g", 10, "1700000000"};
  const std::string json = write_installed_record_json(game);
  struct Row {
    std::string text;
    bool parses;
  };
  // Whole three-byte marks are skipped, one or several in a row, while a mark cut to two bytes
  // makes the parse fail. Only white space may follow the object, so two records run together are
  // refused instead of the first being taken.
  const std::array rows{
      Row{json, true},
      Row{"\xEF\xBB\xBF" + json, true},
      Row{"\xEF\xBB\xBF\xEF\xBB\xBF\xEF\xBB\xBF" + json, true},
      Row{json + " \r\n\t", true},
      Row{json + " x", false},
      Row{json + "{}", false},
      Row{"\xEF\xBB" + json, false},
      Row{"", false},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.text);
    const auto parsed = parse_installed_record(row.text);
    ASSERT_EQ(parsed.has_value(), row.parses);
    if (parsed) {
      EXPECT_EQ(*parsed, game);
    }
  }
}

TEST_F(LibraryTest, listing_keeps_the_first_record_per_id_across_roots) {
  const fs::path current = home_.path() / "current";
  const fs::path old_root = home_.path() / "old";
  ASSERT_TRUE(save_library_path(current.string()).ok());
  fs::create_directories(app_data());
  remember_library(old_root);

  install(current / "alpha", record("alpha", current / "alpha"));
  install(default_library() / "beta", record("beta", default_library() / "beta"));
  // The differing version shows which of the two alpha records was taken: the current library
  // comes before the history's root, so 1.0.0 wins.
  InstalledGame shadowed = record("alpha", old_root / "alpha");
  shadowed.version = "0.9";
  install(old_root / "alpha", shadowed);
  install(old_root / "renamed-by-hand", record("Alpha", "/somewhere/else"));
  write_text(old_root / "plain-file", "x");
  fs::create_directories(old_root / "no-record");
  write_text(old_root / "broken" / "installed.json", "{");
  install(current / ".gamma.old", record("gamma", current / "gamma"));  // a swap's leftover

  const auto games = list_installed_games();
  std::vector<std::string> ids;
  for (const auto& game : games) ids.push_back(game.id + "@" + game.version);
  // A hand-renamed folder is not the folder of its record's id: no game.
  EXPECT_EQ(ids, (std::vector<std::string>{"alpha@1.0.0", "beta@1.0.0"}));
  // Folder names keep their case. No root has a folder Alpha with that record, so the answer is
  // its place in the current library.
  EXPECT_EQ(game_dir("Alpha").value(), current / "Alpha");
}

TEST_F(LibraryTest, executable_path_joins_the_folder_where_the_record_was_found) {
  const fs::path library = default_library();
  // The record's own install_path points elsewhere and is not used for the answer.
  install(library / "moved", record("moved", "/old/place/moved", 0, "bin/run.sh"));
  EXPECT_EQ(installed_executable_path("moved").value(), library / "moved" / "bin/run.sh");
  // "\\" separates as "/" does, so a Windows-written executable is found.
  install(library / "win", record("win", library / "win", 0, "bin\\Start.sh"));
  EXPECT_EQ(installed_executable_path("win").value(), library / "win" / "bin" / "Start.sh");

  EXPECT_EQ(installed_executable_path("absent").message(), "That game is not installed.");
  write_text(library / "garbled" / "installed.json", "{\"id\":1}");
  EXPECT_EQ(installed_executable_path("garbled").message(), "installed.json is unreadable");
  EXPECT_EQ(installed_executable_path("!!!").message(), "That game id is not valid.");
}

TEST_F(LibraryTest, an_executable_outside_the_game_folder_is_refused) {
  struct Row {
    std::string executable;
    bool inside;
  };
  // Only a whole .. part climbs: a..b is a plain name, while bin/../../x goes down one, up two and
  // ends above the folder. Both separators count, and a drive or a leading separator is refused.
  const std::array rows{
      Row{"game.sh", true},           Row{"bin/game.sh", true},
      Row{"bin\\game.exe", true},     Row{"./game.sh", true},
      Row{"a..b/game", true},         Row{"/bin/sh", false},
      Row{"../other/game.sh", false}, Row{"bin/../../x", false},
      Row{"bin\\..\\..\\x", false},   Row{"C:\\Windows\\x.exe", false},
      Row{"\\x.exe", false},          Row{"..", false},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.executable);
    EXPECT_EQ(executable_stays_inside(row.executable), row.inside);
    // Laid out with a plain game.sh, after which only the record is rewritten: install() would
    // also create the row's executable, and joining /bin/sh to a folder gives /bin/sh itself.
    install(default_library() / "g", record("g", default_library() / "g", 0, "game.sh"));
    InstalledGame game = record("g", default_library() / "g", 0, row.executable);
    write_text(default_library() / "g" / "installed.json", write_installed_record_json(game));
    const auto path = installed_executable_path("g");
    if (row.inside) {
      EXPECT_TRUE(path.ok()) << path.message();
    } else {
      EXPECT_EQ(path.message(), "That game's executable is outside its folder.");
    }
  }
}

TEST_F(LibraryTest, dir_size_adds_files_and_never_follows_links) {
  const fs::path tree = home_.path() / "tree";
  EXPECT_EQ(dir_size(tree), 0u);  // missing
  write_text(tree / "a", std::string(100, 'a'));
  write_text(tree / "sub" / "b", std::string(20, 'b'));
  write_text(tree / "sub" / "deeper" / "c", std::string(3, 'c'));
  const fs::path big = home_.path() / "big";
  write_text(big / "huge", std::string(100000, 'h'));
  fs::create_directory_symlink(big, tree / "link-to-big");
  fs::create_directory_symlink(tree, tree / "sub" / "loop");
  // A link counts as the length of the path it holds. The files give 100 + 20 + 3 = 123; following
  // link-to-big would add 100000, and following loop would lead back to tree.
  const std::uint64_t links = big.string().size() + tree.string().size();
  EXPECT_EQ(dir_size(tree), 123u + links);
}

TEST_F(LibraryTest, the_record_is_stored_whole_and_never_through_a_link) {
  const fs::path folder = default_library() / "g";
  const fs::path outside = home_.path() / "outside.json";
  write_text(outside, "keep");
  fs::create_directories(folder);
  // The link sits at the temporary name the record goes through, so writing to whatever that name
  // leads to would change outside.json.
  fs::create_symlink(outside, folder / "installed.json.tmp");
  const InstalledGame game = record("g", folder);
  ASSERT_TRUE(store_installed_record(folder, game).ok());
  EXPECT_EQ(read_text(folder / "installed.json"), write_installed_record_json(game));
  EXPECT_EQ(read_text(outside), "keep");
  EXPECT_FALSE(fs::exists(fs::symlink_status(folder / "installed.json.tmp")));
}

}  // namespace
}  // namespace zl::install
