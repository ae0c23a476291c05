/*
 * Writes and reads a game's live config through the game's id and checks the file on disk, then
 * reads the launcher's log files by name. A write goes to a temporary name beside the config and
 * is then renamed over it, so a failure at either step leaves what was there before. The tests
 * break each step in turn, once with a fake file layer and once with real folders and links.
 * Config text is kept as it is, but reading it back requires valid UTF-8.
 */
#include <array>
#include <cerrno>
#include <functional>

#include "commands/live_config.hpp"
#include "install_manager/library_fixture.hpp"
#include "platform/file_ops.fake.hpp"

namespace zl::games {
namespace {

namespace fs = std::filesystem;

class LiveConfigTest : public install::test_support::LibraryTest {
 protected:
  LiveConfigTest() {
    install(default_library() / "g1", record("g1", default_library() / "g1", 0, "bin/run.sh"));
  }
  // The record names bin/run.sh as the executable, so the config belongs in bin and not in the
  // game's top folder.
  fs::path config() const { return default_library() / "g1/bin/zolvex-live-config.json"; }
};

TEST_F(LiveConfigTest, written_text_is_read_back_byte_for_byte_beside_the_executable) {
  // A missing file is a success without a value. That differs from an empty file, which the last
  // text of the loop expects back as an empty string.
  EXPECT_EQ(read_game_live_config("g1").value(), std::nullopt);
  for (const std::string& text :
       {std::string("{\"gifts\":[]}"), std::string("\xEF\xBB\xBF  not json\r\n"), std::string()}) {
    SCOPED_TRACE(text);
    ASSERT_TRUE(write_game_live_config("g1", text).ok());
    EXPECT_EQ(read_text(config()), text);
    EXPECT_EQ(read_game_live_config("g1").value(), text);
    EXPECT_FALSE(fs::exists(config().string() + ".tmp"));
  }
  EXPECT_TRUE(logged("games.log", "wrote LIVE config for g1"));
}

TEST_F(LiveConfigTest, the_old_file_stays_whole_when_the_replacement_fails) {
  ASSERT_TRUE(write_game_live_config("g1", "old").ok());
  {
    // A full disk while the temporary file is written.
    platform::FakeFileOps files;
    platform::ScopedOverride<platform::FileOps> use(files);
    // The failure is tied to the temporary name, so the write breaks before the rename is reached
    // and "old" is never touched.
    files.fail_on_path(platform::FakeFileOps::Op::write_all, "zolvex-live-config.json.tmp", 1,
                       ENOSPC);
    const auto written = write_game_live_config("g1", "new");
    EXPECT_EQ(written.message(), "could not write " + config().string() +
                                     ".tmp: No space left on device (os error 28)");
  }
  // The fake file layer went out of use with the block above, so this read and the steps below
  // work on the real disk.
  EXPECT_EQ(read_game_live_config("g1").value(), "old");
  EXPECT_FALSE(fs::exists(config().string() + ".tmp"));

  // A folder at the config path makes the rename fail; the temporary file stays.
  fs::remove(config());
  // The inner folder x keeps the config path from being an empty folder; a file cannot be renamed
  // over a folder.
  fs::create_directories(config() / "x");
  const auto replaced = write_game_live_config("g1", "new");
  EXPECT_TRUE(replaced.message().starts_with("could not replace " + config().string() + ": "))
      << replaced.message();
  EXPECT_EQ(read_text(config().string() + ".tmp"), "new");
}

TEST_F(LiveConfigTest, whatever_lies_at_the_temporary_name_is_replaced_never_followed) {
  const fs::path outside = home_.path() / "outside.txt";
  write_text(outside, "keep");
  const fs::path temporary = config().string() + ".tmp";
  struct Row {
    const char* name;
    std::function<void()> plant;
  };
  // Each row plants something at the temporary name while the config of the row before is in
  // place. A write has to leave that name free again, or the next row could not create its link or
  // folder there.
  const std::array<Row, 3> rows{{
      {"a link out of the folder", [&] { fs::create_symlink(outside, temporary); }},
      {"a dangling link", [&] { fs::create_symlink(home_.path() / "nothing", temporary); }},
      {"a folder", [&] { fs::create_directories(temporary / "inner"); }},
  }};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    row.plant();
    ASSERT_TRUE(write_game_live_config("g1", "{\"v\":1}").ok());
    EXPECT_EQ(read_game_live_config("g1").value(), "{\"v\":1}");
    EXPECT_FALSE(fs::is_symlink(config()));
    // symlink_status looks at the link itself. Plain exists follows links and would call a
    // leftover dangling link absent.
    EXPECT_FALSE(fs::exists(fs::symlink_status(temporary)));
  }
  EXPECT_EQ(read_text(outside), "keep");
  EXPECT_FALSE(fs::exists(home_.path() / "nothing"));
}

TEST_F(LiveConfigTest, errors_of_the_game_and_of_the_file) {
  EXPECT_EQ(read_game_live_config("nope").message(), "That game is not installed.");
  EXPECT_EQ(write_game_live_config("nope", "{}").message(), "That game is not installed.");
  EXPECT_FALSE(fs::exists(default_library() / "nope"));
  // The bytes FF and FE occur nowhere in valid UTF-8, so the read fails on the content although
  // the file itself opens.
  write_text(config(), "\xFF\xFE");
  EXPECT_EQ(read_game_live_config("g1").message(),
            "could not read " + config().string() + ": stream did not contain valid UTF-8");
}

TEST_F(LiveConfigTest, log_files_are_read_by_their_exact_names_only) {
  EXPECT_EQ(read_log_file("updater.log").value(), "");  // not written yet
  core::append_log("games.log", "hello");
  EXPECT_EQ(read_log_file("games.log").value(), log_text("games.log"));
  EXPECT_NE(read_log_file("games.log").value().find("hello"), std::string::npos);
  // Near misses of a known name: other case, a path in front, a trailing space; then an unknown
  // name and an empty one.
  for (const std::string name : {"Games.log", "../games.log", "games.log ", "other.txt", ""}) {
    SCOPED_TRACE(name);
    EXPECT_EQ(read_log_file(name).message(), "unknown log file: " + name);
  }
}

}  // namespace
}  // namespace zl::games
