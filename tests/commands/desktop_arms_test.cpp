/*
 * Calls the desktop commands directly, without the dispatcher, and checks their answers along with
 * what they leave on disk and in shared state. A successful answer is JSON text, so a command with
 * nothing to say gives "null" and a fingerprint comes in quotes. Tests that write startup entries
 * or logs make a TempHome first and read the results back from below it. The close-to-tray flag
 * belongs to the whole process, so its test puts false back at the end.
 */
#include "commands/desktop_arms.hpp"

#include <gtest/gtest.h>

#include <fstream>

#include "commands/close_to_tray.hpp"
#include "core/log_writer.hpp"
#include "platform/autostart.hpp"
#include "platform/machine_id.hpp"
#include "platform/own_executable.hpp"
#include "support/file_text.hpp"
#include "support/temp_home.hpp"

namespace zl::commands {
namespace {

using test::read_text;

TEST(DesktopArms, AutostartEntryIsWrittenLoggedAndRemoved) {
  test::TempHome home;
  const auto own = platform::own_executable_path();
  ASSERT_TRUE(own.ok());
  const auto log = home.path() / ".local/state/Zolvex Larkspin/logs/launcher.log";

  // Follows the entry through its life: none, written with --minimized, overwritten without it,
  // removed, removed again. The second argument shapes the entry only when enabling; when
  // disabling it shows up in the log line alone.
  EXPECT_EQ(get_autostart().value(), "false");
  EXPECT_EQ(set_autostart(true, true).value(), "null");
  EXPECT_EQ(platform::read_autostart_command(),
            (std::vector<std::string>{own->string(), "--minimized"}));
  EXPECT_EQ(get_autostart().value(), "true");

  EXPECT_EQ(set_autostart(true, false).value(), "null");  // overwrites
  EXPECT_EQ(platform::read_autostart_command(), (std::vector<std::string>{own->string()}));

  EXPECT_EQ(set_autostart(false, true).value(), "null");
  EXPECT_EQ(get_autostart().value(), "false");
  EXPECT_EQ(set_autostart(false, false).value(), "null");  // nothing left to remove

  const std::string lines = read_text(log);
  // Each of the four calls must have logged its own line, the last one included although it had
  // nothing to remove. The search checks presence, not order.
  for (const char* line :
       {"autostart set to true (minimized=true)", "autostart set to true (minimized=false)",
        "autostart set to false (minimized=true)", "autostart set to false (minimized=false)"}) {
    EXPECT_NE(lines.find(line), std::string::npos) << line;
  }
}

TEST(DesktopArms, AutostartEntryOfAnotherProgramDoesNotCount) {
  test::TempHome home;
  // An entry exists and even carries --minimized, yet the answer is false: the command in it must
  // be this program's own executable, not just any program.
  ASSERT_TRUE(platform::write_autostart_entry({"/usr/bin/some-other-program", "--minimized"}).ok());
  EXPECT_EQ(get_autostart().value(), "false");
}

TEST(DesktopArms, AutostartWriteFailureIsReported) {
  test::TempHome home;
  // The unnamed stream closes at the end of the statement, so the file is in place before the
  // call. A regular file in the folder's place blocks the write even for root, which permission
  // bits would not.
  std::ofstream(home.path() / ".config");  // a file where the folder must go
  const auto answer = set_autostart(true, false);
  ASSERT_FALSE(answer.ok());
  EXPECT_TRUE(answer.message().starts_with("could not update startup setting: "))
      << answer.message();
  EXPECT_NE(answer.message().find("(os error "), std::string::npos);
  // The log line belongs to a successful change, so a failed one must not create the log.
  EXPECT_FALSE(
      std::filesystem::exists(home.path() / ".local/state/Zolvex Larkspin/logs/launcher.log"));
}

TEST(DesktopArms, FingerprintHashesTheTagAndTheTrimmedIdentifier) {
  // sha256 of "tulpar-kestrel-w9:3d1219c7c4c5404aaa1f6d2a48adfda4", by sha256sum
  const std::string expected = "346f669da2d60b5d9d08a5201337ed9263d667f6dc442503c91e42aa5c897eb1";
  EXPECT_EQ(machine_fingerprint_of("3d1219c7c4c5404aaa1f6d2a48adfda4"), expected);
  // Blanks and the line break around the identifier are trimmed before hashing, so they give the
  // same digest, while a change in its last digit gives another.
  EXPECT_EQ(machine_fingerprint_of("  3d1219c7c4c5404aaa1f6d2a48adfda4\n"), expected);
  EXPECT_NE(machine_fingerprint_of("3d1219c7c4c5404aaa1f6d2a48adfda5"), expected);
  EXPECT_EQ(machine_fingerprint_of("abc"),
            "818bcb23dc8bd3d064c385b274560c3fbb9dda70f950829dd8f303aa408d69d9");
  // With nothing left after trimming there is no fingerprint. Hashing the tag alone would give
  // machines without an identifier one common value.
  EXPECT_EQ(machine_fingerprint_of(""), std::nullopt);
  EXPECT_EQ(machine_fingerprint_of(" \n"), std::nullopt);
}

TEST(DesktopArms, FingerprintOfAMachineIdFile) {
  test::TempHome home;
  const auto fixture = home.path() / "machine-id";
  // The stream is a temporary, so the text is flushed and the file closed before read_machine_id
  // opens it.
  std::ofstream(fixture) << "3d1219c7c4c5404aaa1f6d2a48adfda4\n";
  const auto text = platform::read_machine_id(fixture);
  ASSERT_TRUE(text.has_value());
  EXPECT_EQ(machine_fingerprint_of(*text),
            "346f669da2d60b5d9d08a5201337ed9263d667f6dc442503c91e42aa5c897eb1");
  EXPECT_EQ(platform::read_machine_id(home.path() / "missing"), std::nullopt);
}

TEST(DesktopArms, FingerprintIsStableOnThisMachine) {
  const auto id = platform::read_machine_id();
  // Some systems, containers among them, have no such file; the test is then skipped rather than
  // failed.
  if (!id) GTEST_SKIP() << "this machine has no readable " << platform::kMachineIdFile;
  const auto expected = machine_fingerprint_of(*id);
  ASSERT_TRUE(expected.has_value()) << "an empty machine id";
  const auto first = machine_fingerprint();
  ASSERT_TRUE(first.ok());
  EXPECT_EQ(first.value(), "\"" + *expected + "\"");
  EXPECT_EQ(machine_fingerprint().value(), first.value());
}

// No display: an error sentence, not the null of a cancelled chooser, and a
// second call does the same.
TEST(DesktopArms, FolderPickerWithoutADisplayAnswersAnError) {
  test::TempHome home;
  // X11 and Wayland each have their own variable, so both must go before no display can be found.
  home.unset_env("DISPLAY");
  home.unset_env("WAYLAND_DISPLAY");
  for (int call = 0; call < 2; ++call) {
    SCOPED_TRACE(call);
    const auto answer = pick_folder(AppHandle{}, "Choose", std::nullopt);
    ASSERT_FALSE(answer.ok());
    EXPECT_EQ(answer.message(), "the folder picker needs a display, and none could be opened");
  }
  EXPECT_FALSE(std::filesystem::exists(core::logs_dir() / "launcher.log"));
}

TEST(DesktopArms, WindowBehaviourStoresTheCloseToTrayFlag) {
  EXPECT_EQ(set_window_behaviour(true).value(), "null");
  // The guard returned by lock() is a temporary that lives to the end of this statement. Held in a
  // variable, it would still own the lock when set_window_behaviour is called next.
  EXPECT_TRUE(*CLOSE_TO_TRAY().lock());
  EXPECT_EQ(set_window_behaviour(false).value(), "null");
  EXPECT_FALSE(*CLOSE_TO_TRAY().lock());
}

TEST(DesktopArms, PressKeysAnswersTheRefusalFromTheBlockingPool) {
  // The message names `home`, so the refusal is about that key and not about `ctrl` before it. An
  // empty combo is an error too, not a success that presses nothing.
  const auto unknown = press_keys({"ctrl", "home"}, 10, 1, 10, "some-game");
  ASSERT_FALSE(unknown.ok());
  EXPECT_EQ(unknown.message(), "unknown key: home");
  const auto empty = press_keys({}, 10, 1, 10, "");
  ASSERT_FALSE(empty.ok());
  EXPECT_EQ(empty.message(), "no keys in the combo");
}

}  // namespace
}  // namespace zl::commands
