/*
 * Covers starting the launcher at login through a desktop entry in the user's config folder. The
 * first tests check the Exec text alone, turning an argument list into a line and back. The others
 * go through a temporary home directory and check that the entry is written, found, read and
 * removed. Reading yields no command whenever the entry would start nothing.
 */
#include "platform/autostart.hpp"

#include <gtest/gtest.h>

#include <array>
#include <fstream>

#include "support/temp_home.hpp"

namespace zl::platform {
namespace {

TEST(AutostartEntry, ExecValueQuotesByTheDesktopEntryRules) {
  struct Row {
    std::vector<std::string> argv;
    const char* exec;
  };
  // Two layers of escaping apply. Quoting turns $ into \$, and the entry's string rules then
  // double the backslash, giving \\$; a single backslash thus ends up as four. The program is
  // quoted in all rows, later arguments when they need it, as "two words" does. A literal % is
  // doubled because a single one starts a field code.
  const std::array<Row, 6> rows{{
      {{"/opt/zolvex/zolvex-launcher"}, R"("/opt/zolvex/zolvex-launcher")"},
      {{"/opt/zolvex/zolvex-launcher", "--minimized"},
       R"("/opt/zolvex/zolvex-launcher" --minimized)"},
      {{"/home/o'brien/My Games/launcher"}, R"("/home/o'brien/My Games/launcher")"},
      {{"/srv/$HOME/`x`/\"q\""}, R"("/srv/\\$HOME/\\`x\\`/\\"q\\"")"},
      {{"/a\\b/100%"}, R"("/a\\\\b/100%%")"},
      {{"/x", "two words", "a%b"}, R"("/x" "two words" a%%b)"},
  }};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.exec);
    EXPECT_EQ(desktop_exec_value(row.argv), row.exec);
    EXPECT_EQ(parse_desktop_exec_value(row.exec), row.argv);  // reads back unchanged
  }
}

TEST(AutostartEntry, MalformedExecValuesAreRejected) {
  // The three faults are a quote left open, a field code where plain text is expected, and a
  // backslash with nothing after it.
  for (const char* exec : {R"("/unclosed)", "/x %f", R"(/x\)"}) {
    SCOPED_TRACE(exec);
    EXPECT_EQ(parse_desktop_exec_value(exec), std::nullopt);
  }
}

TEST(AutostartEntry, WrittenReadAndRemovedInTheUsersConfig) {
  test::TempHome home;
  const auto entry = home.path() / ".config/autostart/ZolvexLarkspin.desktop";
  EXPECT_EQ(autostart_entry_path(), entry);
  EXPECT_EQ(read_autostart_command(), std::nullopt);
  EXPECT_TRUE(remove_autostart_entry().ok());  // nothing there is fine

  // The apostrophe and the blank in the path must survive the round trip; inside double quotes
  // neither needs an escape.
  const std::vector<std::string> command{"/opt/it's here/zolvex-launcher", "--minimized"};
  ASSERT_TRUE(write_autostart_entry(command).ok());
  EXPECT_EQ(read_autostart_command(), command);
  std::ifstream in(entry);
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_NE(text.find("[Desktop Entry]\nType=Application\n"), std::string::npos);
  EXPECT_NE(text.find("\nExec=\"/opt/it's here/zolvex-launcher\" --minimized\n"),
            std::string::npos);
  // The temporary name used while writing must be gone after success.
  EXPECT_FALSE(std::filesystem::exists(entry.string() + ".tmp"));

  ASSERT_TRUE(remove_autostart_entry().ok());
  EXPECT_FALSE(std::filesystem::exists(entry));

  // When XDG_CONFIG_HOME is set, it takes the place of .config under the home directory.
  home.set_env("XDG_CONFIG_HOME", (home.path() / "cfg").string());
  EXPECT_EQ(autostart_entry_path(), home.path() / "cfg/autostart/ZolvexLarkspin.desktop");
}

TEST(AutostartEntry, RemovingWhatCannotExistSucceeds) {
  // A plain file where a folder of the entry's path should be: there can be
  // no entry, so there is nothing to remove.
  for (const char* blocked : {".config/autostart", ".config"}) {
    SCOPED_TRACE(blocked);
    test::TempHome home;
    // Creates the folders above the blocked name and no more, so that the name itself is free for
    // a plain file.
    std::filesystem::create_directories((home.path() / blocked).parent_path());
    std::ofstream(home.path() / blocked) << "not a folder";
    EXPECT_TRUE(remove_autostart_entry().ok());
    // Success must not come from deleting the file that was in the way.
    EXPECT_TRUE(std::filesystem::is_regular_file(home.path() / blocked));
  }
}

TEST(AutostartEntry, HiddenOrCommandlessEntriesStartNothing) {
  test::TempHome home;
  const auto entry = home.path() / ".config/autostart/ZolvexLarkspin.desktop";
  std::filesystem::create_directories(entry.parent_path());
  struct Row {
    const char* label;
    const char* text;
    bool starts;
  };
  // Hidden and Exec count in the [Desktop Entry] group alone: Exec under an action starts nothing,
  // and Hidden under [Other] hides nothing. The plain row also shows that CRLF line ends and
  // blanks around the equals sign are accepted.
  constexpr std::array<Row, 4> rows{{
      {"hidden", "[Desktop Entry]\nExec=/x\nHidden=true\n", false},
      {"no exec", "[Desktop Entry]\nName=x\n", false},
      {"exec in another group", "[Desktop Action y]\nExec=/y\n", false},
      {"plain", "[Desktop Entry]\r\nExec = /x --minimized\r\n[Other]\nHidden=true\n", true},
  }};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.label);
    // The temporary stream closes at the end of this statement, so the text is on file before the
    // next line reads it.
    std::ofstream(entry, std::ios::trunc) << row.text;
    EXPECT_EQ(read_autostart_command().has_value(), row.starts);
  }
}

}  // namespace
}  // namespace zl::platform
