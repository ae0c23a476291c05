/*
 * Checks how the library folder is chosen, stored and remembered, and how a game id becomes a
 * folder in one of the known roots. The registry value comes first, then an old library.txt, which
 * is moved into the registry, then the default folder. Changing the library puts the previous one
 * into the history file, and the root search reads the current library, the default and that
 * history in this order. The second group of tests swaps in a fake registry to store raw values
 * and to make single calls fail.
 */
#include "install_manager/library_location.hpp"

#include <array>
#include <optional>

#include "install_manager/library_history.hpp"
#include "install_manager/library_registry.hpp"
#include "install_manager/library_roots.hpp"
#include "library_fixture.hpp"
#include "platform/registry.fake.hpp"

namespace zl::install {
namespace {

using test_support::LibraryTest;
namespace fs = std::filesystem;

TEST_F(LibraryTest, without_any_setting_the_library_is_the_default_folder_created_on_first_use) {
  EXPECT_FALSE(fs::exists(default_library()));
  const auto library = get_library_path();
  ASSERT_TRUE(library.ok()) << library.message();
  EXPECT_EQ(*library, default_library().string());
  EXPECT_TRUE(fs::is_directory(default_library()));
  EXPECT_FALSE(read_library_path().has_value());
}

TEST_F(LibraryTest, library_txt_is_moved_into_the_registry_trimmed) {
  const fs::path chosen = home_.path() / "my lib";
  write_text(app_data() / "library.txt", "  \t" + chosen.string() + " \r\n");
  const auto library = library_folder_resolve();
  ASSERT_TRUE(library.ok()) << library.message();
  EXPECT_EQ(*library, chosen);
  EXPECT_TRUE(fs::is_directory(chosen));
  EXPECT_EQ(read_library_path(), chosen.string());
  // The file goes once the registry holds the path, which leaves one place that names the library.
  EXPECT_FALSE(fs::exists(app_data() / "library.txt"));
  EXPECT_TRUE(logged("games.log", "library " + chosen.string() + " moved into the registry"));
}

TEST_F(LibraryTest, library_txt_that_is_not_utf8_or_blank_is_ignored) {
  // The byte 0xFF occurs in no UTF-8 text, and the second text is empty once trimmed. Neither is
  // moved or deleted.
  for (const std::string& text : {std::string("/x\xFF/lib"), std::string(" \n ")}) {
    SCOPED_TRACE(text);
    write_text(app_data() / "library.txt", text);
    EXPECT_EQ(library_folder_resolve().value(), default_library());
    EXPECT_TRUE(fs::exists(app_data() / "library.txt"));
    EXPECT_FALSE(read_library_path().has_value());
  }
}

TEST_F(LibraryTest, an_unreachable_stored_library_falls_back_to_the_default_and_stays_stored) {
  write_text(home_.path() / "a-file", "x");
  // A regular file as parent makes the folder impossible to create, whatever rights the test runs
  // with.
  const std::string unreachable = (home_.path() / "a-file/lib").string();
  ASSERT_TRUE(save_library_path(unreachable).ok());
  EXPECT_EQ(library_folder_resolve().value(), default_library());
  // The fallback is not saved, so the chosen library can be used again once it is reachable.
  EXPECT_EQ(read_library_path(), unreachable);
  EXPECT_TRUE(logged("games.log",
                     "library " + unreachable + " is unreachable; falling back to the default"));
}

TEST_F(LibraryTest, set_library_path_refuses_what_it_cannot_use) {
  write_text(home_.path() / "a-file", "x");
  const fs::path unwritable = home_.path() / "unwritable";
  // A folder under the probe file's name stops even a root user, whom permission bits would not.
  fs::create_directories(unwritable / ".zolvex-write-test");  // the test file cannot be written
  struct Row {
    std::string path;
    std::string error_start;
  };
  // A game in the library: its folder (and anything below) is no library.
  const fs::path game1 = default_library() / "game1";
  install(game1, record("game1", game1));
  fs::create_directory_symlink(game1, home_.path() / "to-game1");
  const std::string inside_game1 = "Choose a folder outside the folder of Game game1.";
  // mylib does not exist, so the check has to look at the parents of the path, and through links,
  // before it makes a folder.
  const std::array rows{
      Row{"", "Choose a folder for the library."},
      Row{" \t\r\n", "Choose a folder for the library."},
      Row{"relative/lib", "Choose a full folder path for the library."},
      Row{"./lib", "Choose a full folder path for the library."},
      Row{game1.string(), inside_game1},
      Row{(game1 / "mylib").string(), inside_game1},
      Row{(home_.path() / "to-game1" / "mylib").string(), inside_game1},
      Row{(home_.path() / "a-file/lib").string(),
          "cannot use " + (home_.path() / "a-file/lib").string() + ": "},
      Row{unwritable.string(),
          "cannot write to " + unwritable.string() + ": Is a directory (os error 21)"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.path);
    const auto set = set_library_path(row.path);
    ASSERT_FALSE(set.ok());
    EXPECT_TRUE(set.message().starts_with(row.error_start)) << set.message();
    EXPECT_FALSE(read_library_path().has_value());
  }
  EXPECT_FALSE(fs::exists(history_file()));
  EXPECT_FALSE(fs::exists("relative"));
  EXPECT_FALSE(fs::exists(game1 / "mylib"));
}

TEST_F(LibraryTest, set_library_path_remembers_the_old_library_unless_it_is_the_same_folder) {
  const fs::path first = home_.path() / "first";
  ASSERT_EQ(set_library_path("  " + first.string() + " ").value(), first.string());
  EXPECT_EQ(read_library_path(), first.string());
  EXPECT_FALSE(fs::exists(first / ".zolvex-write-test"));
  EXPECT_TRUE(logged("games.log", "library set to " + first.string()));
  // The default was in use although it was never stored, so it is the old library that gets
  // remembered.
  EXPECT_EQ(read_text(history_file()), default_library().string() + "\n");

  // Each spelling names the folder already in use, so the new text is accepted but no history line
  // is added.
  for (const std::string& same :
       {first.string() + "/", first.string() + "//.", "/" + first.string()}) {
    SCOPED_TRACE(same);
    ASSERT_TRUE(set_library_path(same).ok());
  }
  EXPECT_EQ(read_text(history_file()), default_library().string() + "\n");

  const fs::path second = home_.path() / "second";
  ASSERT_TRUE(set_library_path(second.string()).ok());
  // The last stored text was "/" + first; the history keeps the resolved text.
  EXPECT_EQ(read_text(history_file()), default_library().string() + "\n/" + first.string() + "\n");
}

TEST_F(LibraryTest, remember_library_compares_trimmed_lines_byte_for_byte) {
  // Lines are trimmed only for comparing. New ones are appended and the old ones keep their blanks
  // and \r. Another case counts as another folder, so /games/a and /games/B are new.
  write_text(history_file(), "  /games/A \r\n/games/b\n");
  remember_library("/games/A");
  remember_library("/games/b");
  EXPECT_EQ(read_text(history_file()), "  /games/A \r\n/games/b\n");
  remember_library("/games/a");
  remember_library("/games/B");
  EXPECT_EQ(read_text(history_file()), "  /games/A \r\n/games/b\n/games/a\n/games/B\n");
}

TEST_F(LibraryTest, known_roots_are_current_default_then_history_without_equal_folders) {
  const fs::path current = home_.path() / "current";
  ASSERT_TRUE(save_library_path(current.string()).ok());
  // Six lines, of which one is blank and two repeat the default and the current library.
  // /old//one/ equals /old/one, while /old/One differs by case, so the history adds two roots.
  write_text(history_file(), default_library().string() + "/\n\n  " + current.string() +
                                 "\n/old/one\n/old//one/\n/old/One\n");
  const std::vector<fs::path> expected{current, default_library(), "/old/one", "/old/One"};
  EXPECT_EQ(known_library_roots(), expected);

  // With the default as the current library it is listed once, and the former library now comes
  // from its history line.
  ASSERT_TRUE(save_library_path(default_library().string()).ok());
  const std::vector<fs::path> once{default_library(), current, "/old/one", "/old/One"};
  EXPECT_EQ(known_library_roots(), once);
}

TEST_F(LibraryTest, install_target_answers_the_present_folder_or_the_root_with_the_folder_name) {
  const fs::path other = home_.path() / "other";
  fs::create_directories(app_data());
  remember_library(other);
  install(other / "racer2", record("racer.2", other / "racer2"));
  // A game already present keeps its folder, so the root asked for is ignored. The second id gets
  // the same folder though the record there names racer.2: the target goes by folder name.
  EXPECT_EQ(install_target("racer.2", "/elsewhere").value(), (other / "racer2").string());
  EXPECT_EQ(install_target("racer2", "").value(), (other / "racer2").string());  // same folder name

  // The space and the ! are dropped to make the folder name, blanks around the root are trimmed,
  // and an empty root means the current library. The path is worked out without creating it.
  EXPECT_EQ(install_target("My Game!", "  /mnt/disk \t").value(), "/mnt/disk/MyGame");
  EXPECT_EQ(install_target("My Game!", "").value(), (default_library() / "MyGame").string());
  EXPECT_FALSE(fs::exists("/mnt/disk/MyGame"));
}

TEST_F(LibraryTest, an_id_without_a_folder_name_is_refused) {
  // Nothing in these ids can be kept for a folder name, and joining an empty name to a root would
  // give the root itself.
  for (const std::string id : {"", "!!!", "..", "日本"}) {
    SCOPED_TRACE(id);
    EXPECT_EQ(game_dir(id).message(), "That game id is not valid.");
    EXPECT_EQ(install_target(id, "/mnt").message(), "That game id is not valid.");
    EXPECT_FALSE(find_installed_dir(id).has_value());
  }
}

TEST_F(LibraryTest, game_dir_finds_the_first_root_holding_the_record) {
  const fs::path old_root = home_.path() / "old";
  fs::create_directories(app_data());
  remember_library(old_root);
  EXPECT_EQ(game_dir("g1").value(), default_library() / "g1");  // not installed anywhere
  install(old_root / "g1", record("g1", old_root / "g1"));
  EXPECT_EQ(game_dir("g1").value(), old_root / "g1");
  install(default_library() / "g1", record("g1", default_library() / "g1"));
  EXPECT_EQ(game_dir("g1").value(), default_library() / "g1");
}

}  // namespace
}  // namespace zl::install

namespace zl::install {
namespace {

class LibraryRegistryTest : public test_support::LibraryTest {
 protected:
  // Stores the units as they are, with the size in bytes, two per unit. NULs are part of the value
  // only if the caller put them in.
  void store_raw(std::u16string units) {
    ASSERT_EQ(store_.set_value("Software\\Zolvex\\Larkspin", "LibraryPath", platform::RegType::sz,
                               units.data(), static_cast<std::uint32_t>(units.size() * 2)),
              0);
  }
  platform::FakeRegistryStore store_;
  // Declared after store_ so that it is destroyed first and the override does not outlive the
  // store it points to.
  platform::ScopedOverride<platform::RegistryStore> override_{store_};
};

TEST_F(LibraryRegistryTest, stored_value_is_read_without_trailing_nuls_and_blanks) {
  struct Row {
    std::u16string stored;
    std::optional<std::string> read;
  };
  // The lengths are given by hand because the literals hold NULs: /games/lib is 10 units, and the
  // blank and two NULs make 13. A value with nothing left after trimming reads as no value. The
  // lone surrogate becomes U+FFFD, the pair one four-byte character.
  const std::array rows{
      Row{std::u16string(u"/games/lib \0\0", 13), "/games/lib"},
      Row{std::u16string(u"  \t\0\0", 5), std::nullopt},
      Row{std::u16string(u"", 0), std::nullopt},
      Row{std::u16string(u"/g\xD800x\0", 5), "/g\xEF\xBF\xBDx"},  // an unpaired surrogate
      Row{std::u16string(u"/\xD83D\xDE00\0", 4), "/\xF0\x9F\x98\x80"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.read.value_or("(nothing)"));
    store_raw(row.stored);
    EXPECT_EQ(read_library_path(), row.read);
  }
}

TEST_F(LibraryRegistryTest, failed_saves_answer_the_win32_code) {
  store_.fail_next(platform::FakeRegistryStore::Call::create_key, 5);
  EXPECT_EQ(set_library_path((home_.path() / "lib").string()).message(),
            "could not open the registry key: error 5");
  // The earlier failure hit one call only: this time the key opens and the write fails, which has
  // its own message.
  store_.fail_next(platform::FakeRegistryStore::Call::write, 1021);
  EXPECT_EQ(set_library_path((home_.path() / "lib").string()).message(),
            "could not save the library location: error 1021");
  EXPECT_FALSE(read_library_path().has_value());
  EXPECT_EQ(get_library_path().value(), default_library().string());
}

TEST_F(LibraryRegistryTest, library_txt_stays_while_the_registry_refuses_it) {
  const fs::path chosen = home_.path() / "legacy";
  write_text(app_data() / "library.txt", chosen.string());
  store_.fail_next(platform::FakeRegistryStore::Call::create_key, 5);
  // The path is used even though it could not be stored. The file stays, being the one place that
  // still holds the choice.
  EXPECT_EQ(library_folder_resolve().value(), chosen);
  EXPECT_TRUE(fs::exists(app_data() / "library.txt"));
  EXPECT_TRUE(logged("games.log",
                     "could not move the library into the registry: "
                     "could not open the registry key: error 5"));
  EXPECT_EQ(library_folder_resolve().value(), chosen);  // the next resolution moves it
  EXPECT_FALSE(fs::exists(app_data() / "library.txt"));
  EXPECT_EQ(read_library_path(), chosen.string());
}

}  // namespace
}  // namespace zl::install
