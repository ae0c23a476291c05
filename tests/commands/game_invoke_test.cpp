// The games and library commands driven from a shell through zolvex-invoke,
// with a temporary HOME.
#include <cstdlib>
#include <regex>

#include "install_manager/library_fixture.hpp"
#include "platform/process.hpp"
#include "support/build_folder.hpp"

namespace zl::commands {
namespace {

namespace fs = std::filesystem;

class GameInvokeTest : public install::test_support::LibraryTest {
 protected:
  // A harness that cannot be started is recorded as a failed expectation and answered with a
  // default CapturedRun, so the caller's own checks still run instead of reading a value that is
  // not there.
  static platform::CapturedRun run_harness(std::vector<std::string> args) {
    platform::SpawnOptions options;
    options.program = test::build_folder() / "zolvex-invoke";
    options.args = std::move(args);
    auto run = platform::run_process_captured(options);
    EXPECT_TRUE(run.ok()) << (run ? "" : run.message());
    return run ? run.value() : platform::CapturedRun{};
  }
};

TEST_F(GameInvokeTest, a_launched_game_is_watched_until_it_exits) {
  const fs::path folder = default_library() / "g1";
  // The false leaves the executable out of the installed folder, so the test writes its own run.sh
  // and gives it the execute bit below.
  install(folder, record("g1", folder, 0, "run.sh"), false);
  write_text(folder / "run.sh", "#!/bin/sh\nsleep 0.2\n");
  fs::permissions(folder / "run.sh", fs::perms::owner_all);

  // The game sleeps for 0.2 s, so it ends after the launch has been answered; the 1500 given to
  // --linger has to leave room for the exit event to be printed.
  const auto run = run_harness({"--linger", "1500", "launch_game", R"({"gameId":"g1"})"});
  EXPECT_EQ(run.exit_code, 0) << run.err;
  // regex_match has to cover the whole output, so the pid may vary but an extra line, a second
  // event or the event before the answer fails the test.
  EXPECT_TRUE(std::regex_match(run.out, std::regex("ok \"launched g1 pid=[0-9]+\"\n"
                                                   "event zolvex://game-exited \"g1\"\n")))
      << run.out;
}

TEST_F(GameInvokeTest, library_commands_run_from_a_script) {
  const fs::path chosen = home_.path() / "lib";
  write_text(home_.path() / "script.txt", "set_library_path {\"path\":\"" + chosen.string() +
                                              "\"}\n"
                                              "install_target {\"gameId\":\"My Game!\"}\n"
                                              "list_installed_games {}\n"
                                              "uninstall_game {\"gameId\":\"My Game!\"}\n"
                                              "check_game_health {\"gameId\":\"x\"}\n");
  const auto run = run_harness({"--script", (home_.path() / "script.txt").string()});
  // Each answer repeats its command's name. The lines build on each other: the target lies under
  // the folder set by the first line, and "My Game!" loses its space and exclamation mark to
  // become MyGame.
  EXPECT_EQ(run.out, "ok set_library_path \"" + chosen.string() + "\"\n" + "ok install_target \"" +
                         (chosen / "MyGame").string() + "\"\n" +
                         "ok list_installed_games []\n"
                         "ok uninstall_game null\n"
                         "error check_game_health x is not installed\n");
}

}  // namespace
}  // namespace zl::commands
