/*
 * Runs the zolvex-invoke program as a child process and compares its standard output and exit
 * code, first with one command per run and then with script files. Most of the calls are meant to
 * fail in decoding or lookup, so the tests need no installed game. A single command prints its
 * events and then an answer line, while in a script the answer also carries the command's name.
 * Exit code 0 stands for success, 1 for a command that answered with an error and 2 for arguments
 * or a script line that could not be run.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/process.hpp"
#include "support/build_folder.hpp"
#include "support/temp_home.hpp"

namespace {

std::filesystem::path harness() { return zl::test::build_folder() / "zolvex-invoke"; }

zl::platform::CapturedRun run_harness(std::vector<std::string> args) {
  zl::platform::SpawnOptions options;
  options.program = harness();
  options.args = std::move(args);
  auto run = zl::platform::run_process_captured(options);
  EXPECT_TRUE(run.ok()) << (run ? "" : run.message());
  return run ? run.value() : zl::platform::CapturedRun{};
}

struct HarnessCase {
  std::vector<std::string> args;
  std::string out;
  int exit_code;
};

TEST(InvokeHarnessTest, OneCommandPrintsItsEventsAndAnswerLine) {
  zl::test::TempHome home;
  // Set before the first run, since run_harness passes only a program and arguments and no
  // environment of its own.
  home.set_env("LOCALAPPDATA", home.path().string());
  // The text before the missing value, {"gameId": with its trailing space, is 11 characters long,
  // hence column 11. The rows with exit code 2 expect nothing on standard output, because no
  // command was run.
  const std::array cases{
      HarnessCase{{"running_game_ids"}, "ok []\n", 0},
      HarnessCase{
          {"stop_game", R"({"gameId": "x"})"}, "event zolvex://game-exited \"x\"\nok null\n", 0},
      HarnessCase{{"install_game", "{}"},
                  "error invalid args `manifest` for command `install_game`: command "
                  "install_game missing required key manifest\n",
                  1},
      HarnessCase{{"--linger", "1", "stop_game", R"({"gameId": [1]})"},
                  "error invalid args `gameId` for command `stop_game`: invalid type: sequence, "
                  "expected a string\n",
                  1},
      HarnessCase{{"Launch_game"}, "error Command Launch_game not found\n", 1},
      HarnessCase{
          {"stop_game", R"({"gameId": )"},
          "error the arguments are not JSON: EOF while parsing a value at line 1 column 11\n",
          1},
      HarnessCase{{}, "", 2},
      HarnessCase{{"--linger", "soon", "running_game_ids"}, "", 2},
      HarnessCase{{"stop_game", "{}", "extra"}, "", 2},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(::testing::PrintToString(row.args));
    const auto run = run_harness(row.args);
    EXPECT_EQ(run.out, row.out);
    EXPECT_EQ(run.exit_code, row.exit_code);
  }
}

TEST(InvokeHarnessTest, ScriptRunsEachLineAndNamesTheCommandInItsAnswer) {
  zl::test::TempHome home;
  const auto script = home.path() / "calls.txt";
  // The stream is a temporary that closes at the end of this statement, so the whole script is on
  // disk before the harness opens it.
  std::ofstream(script) << "# decode failures only, so no body runs\n"
                           "spawn install_game {}\n"
                           "wait\n"
                           "\n"
                           "stop_game {\"gameId\": null}\n"
                           "sleep 5\n"
                           "spawn verify_game_files\n"
                           "Launch_game\n";
  // The wait line makes the spawned install_game answer before stop_game runs, so those two have a
  // fixed order. The comment, the blank line, wait and sleep print nothing.
  const auto run = run_harness({"--script", script.string()});
  const std::string install_error =
      "error install_game invalid args `manifest` for command `install_game`: command "
      "install_game missing required key manifest\n";
  const std::string stop_error =
      "error stop_game invalid args `gameId` for command `stop_game`: invalid type: null, "
      "expected a string\n";
  const std::string verify_error =
      "error verify_game_files invalid args `manifest` for command `verify_game_files`: command "
      "verify_game_files missing required key manifest\n";
  const std::string unknown = "error Launch_game Command Launch_game not found\n";
  // The spawned verify_game_files answers from a task, before or after the
  // inline line that follows it; the script waits for it at its end.
  EXPECT_TRUE(run.out == install_error + stop_error + verify_error + unknown ||
              run.out == install_error + stop_error + unknown + verify_error)
      << run.out;
  EXPECT_EQ(run.exit_code, 1);
}

TEST(InvokeHarnessTest, ScriptStopsAtALineItCannotRun) {
  zl::test::TempHome home;
  const auto script = home.path() / "bad.txt";
  std::ofstream(script) << "sleep 1\nsleep later\nLaunch_game\n";
  const auto run = run_harness({"--script", script.string()});
  EXPECT_EQ(run.out, "error script line 2: sleep needs a number of milliseconds\n");
  EXPECT_EQ(run.exit_code, 2);
}

}  // namespace
