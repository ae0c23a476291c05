/*
 * Starts real child processes, mostly short /bin/sh scripts, and checks what the parent learns
 * from them: exit codes, start errors, captured streams and the fate of a child whose handle is
 * gone. The helpers build the options, the spawn or run call consumes them, and reaping is
 * observed from outside through /proc. The timed tests depend on the child's sleep outlasting the
 * steps taken before it ends. The last test swaps in a fake launcher for one scope, so there no
 * program runs until the scope closes.
 */
#include "platform/process.hpp"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "platform/process.fake.hpp"
#include "support/file_text.hpp"
#include "support/temp_home.hpp"

namespace zl::platform {
namespace {

using test::read_text;

namespace fs = std::filesystem;

SpawnOptions program(fs::path path) {
  SpawnOptions options;
  options.program = std::move(path);
  return options;
}

// The script travels as one argument after -c, so spaces and quotes in it reach the shell
// unchanged.
SpawnOptions shell(std::string script) {
  SpawnOptions options;
  options.program = "/bin/sh";
  options.args = {"-c", std::move(script)};
  return options;
}

// A zombie still has a /proc entry; a reaped process has none.
bool reaped_within(int pid, std::chrono::seconds limit) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  const fs::path entry = "/proc/" + std::to_string(pid);
  // Polls every 10 ms instead of waiting on the pid, because a wait here would itself reap the
  // child and hide whether the launcher did.
  while (std::chrono::steady_clock::now() < deadline) {
    if (!fs::exists(entry)) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return false;
}

TEST(process, exit_code_and_pid_of_a_started_program) {
  auto child = spawn_process(shell("exit 3"));
  ASSERT_TRUE(child.ok()) << child.message();
  EXPECT_GT(child->pid(), 0);
  auto code = child->wait();
  ASSERT_TRUE(code.ok()) << code.message();
  EXPECT_EQ(*code, 3);
  // A second wait and a query after the end give the same code.
  EXPECT_EQ(*child->wait(), 3);
  // The arrow passes through the result and value_or acts on the optional inside it, so -1 would
  // mean that the child still counts as running.
  EXPECT_EQ(child->try_exit_code()->value_or(-1), 3);
}

TEST(process, failed_start_is_an_error_not_a_child) {
  test::TempHome home;
  const fs::path not_executable = home.path() / "data.txt";
  // The unnamed stream is destroyed at the end of the statement, so the text is on file before the
  // program is started.
  std::ofstream(not_executable) << "plain text";
  struct Row {
    const char* name;
    SpawnOptions options;
    std::string message;
    // The message carries the Linux error number while os_code carries the Windows one: permission
    // denied is 13 in the text and 5 in the code, and a missing file is 2 in both.
    int win32_code;
  };
  // The script itself is valid, so only the missing folder can make this start fail.
  SpawnOptions missing_dir = shell("exit 0");
  missing_dir.working_dir = home.path() / "no-such-folder";
  const std::array<Row, 4> rows{
      Row{"missing program", program(home.path() / "missing"),
          "No such file or directory (os error 2)", 2},
      Row{"not executable", program(not_executable), "Permission denied (os error 13)", 5},
      Row{"missing working folder", missing_dir, "No such file or directory (os error 2)", 2},
      Row{"not on PATH", program("zl-no-such-program-on-path"),
          "No such file or directory (os error 2)", 2},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    auto child = spawn_process(row.options);
    ASSERT_FALSE(child.ok());
    EXPECT_EQ(child.message(), row.message);
    EXPECT_EQ(child.error().os_code, row.win32_code);
  }
}

TEST(process, working_folder_environment_and_captured_streams) {
  test::TempHome home;
  home.set_env("ZL_PROCESS_TEST_KEPT", "inherited");
  home.set_env("ZL_PROCESS_TEST_REPLACED", "old");
  // Each part of the script proves one setting: the folder, three variables joined by bars, the
  // error stream and an exit code other than zero.
  SpawnOptions options = shell(
      "pwd; printf '%s|%s|%s\\n' \"$ZOLVEX_GAME_ID\" \"$ZL_PROCESS_TEST_KEPT\" "
      "\"$ZL_PROCESS_TEST_REPLACED\"; echo oops >&2; exit 4");
  options.working_dir = home.path();
  // One name is new and one overrides an inherited value; ZL_PROCESS_TEST_KEPT is left out to show
  // that the rest of the environment is still passed on.
  options.env_additions = {{"ZOLVEX_GAME_ID", "racer-2"}, {"ZL_PROCESS_TEST_REPLACED", "new"}};
  auto run = run_process_captured(options);
  ASSERT_TRUE(run.ok()) << run.message();
  EXPECT_EQ(run->exit_code, 4);
  // The temporary path may contain links, so it is resolved before it is compared with what pwd
  // prints.
  EXPECT_EQ(run->out, fs::canonical(home.path()).string() + "\nracer-2|inherited|new\n");
  EXPECT_EQ(run->err, "oops\n");
}

TEST(process, captured_output_larger_than_a_pipe_on_both_streams) {
  // Both streams well past the 64 KiB pipe buffer: reading one stream only
  // would leave the child blocked on the other for ever.
  auto run = run_process_captured(shell(
      "head -c 300000 /dev/zero >&2; head -c 200000 /dev/zero; head -c 100000 /dev/zero >&2"));
  ASSERT_TRUE(run.ok()) << run.message();
  EXPECT_EQ(run->exit_code, 0);
  EXPECT_EQ(run->out.size(), 200000u);
  // 300000 bytes come before the stdout part and 100000 after it.
  EXPECT_EQ(run->err.size(), 400000u);
}

TEST(process, streams_go_to_a_file_or_nowhere) {
  test::TempHome home;
  const fs::path log = home.path() / "out.log";
  // The old text is longer than the new eight bytes, so a file that was not truncated would show a
  // leftover tail.
  std::ofstream(log) << "old content that is replaced";
  SpawnOptions options = shell("echo to-file; echo to-null >&2; cat");
  options.stdout_to = Stream::to_file(log);
  options.stderr_to = Stream::null_device();
  options.stdin_from = Stream::null_device();  // cat ends at once
  auto code = run_process(options);
  ASSERT_TRUE(code.ok()) << code.message();
  EXPECT_EQ(*code, 0);
  EXPECT_EQ(read_text(log), "to-file\n");
}

TEST(process, child_sees_only_its_three_standard_streams) {
  // A descriptor the launcher opened without close-on-exec must not leak.
  const int leaked = open("/dev/null", O_RDONLY);
  ASSERT_GE(leaked, 0);
  // $$ is the pid of the shell that was spawned, so the listing shows the descriptors that process
  // holds.
  auto run = run_process_captured(shell("ls /proc/$$/fd"));
  close(leaked);
  ASSERT_TRUE(run.ok()) << run.message();
  EXPECT_EQ(run->out, "0\n1\n2\n");
}

TEST(process, kill_ends_a_running_child_and_the_query_does_not_wait) {
  auto child = spawn_process(shell("sleep 30"));
  ASSERT_TRUE(child.ok()) << child.message();
  // A result that is ok but holds an empty optional means that the child has not ended.
  auto running = child->try_exit_code();
  ASSERT_TRUE(running.ok()) << running.message();
  EXPECT_FALSE(running->has_value());

  EXPECT_TRUE(child->kill().ok());
  auto code = child->wait();
  ASSERT_TRUE(code.ok()) << code.message();
  // An end by signal is reported the shell's way, as 128 plus the signal number: SIGKILL is 9,
  // which gives 137.
  EXPECT_EQ(*code, 128 + 9);
  // Killing a process that has ended (and been reaped) still succeeds.
  EXPECT_TRUE(child->kill().ok());
}

TEST(process, dropped_handles_are_reaped_in_the_background) {
  // One child still running when its handle goes, one that already ended.
  int running_pid = 0;
  int ended_pid = 0;
  {
    auto running = spawn_process(shell("sleep 0.2"));
    auto ended = spawn_process(shell("exit 0"));
    ASSERT_TRUE(running.ok() && ended.ok());
    running_pid = running->pid();
    ended_pid = ended->pid();
    // After 50 ms the second child has had time to exit, while the first still has about 150 ms to
    // sleep when both handles are destroyed.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  EXPECT_TRUE(reaped_within(ended_pid, std::chrono::seconds(5)));
  EXPECT_TRUE(reaped_within(running_pid, std::chrono::seconds(5)));
}

TEST(process, release_keeps_the_process_running) {
  test::TempHome home;
  const fs::path marker = home.path() / "marker";
  auto child = spawn_process(shell("sleep 0.3; echo done > '" + marker.string() + "'"));
  ASSERT_TRUE(child.ok());
  // The pid is read before release, since the handle is no longer valid afterwards.
  const int pid = child->pid();
  child->release();
  EXPECT_FALSE(child->valid());
  // Waiting for the reaping also guarantees that the shell has finished writing the marker before
  // it is read.
  EXPECT_TRUE(reaped_within(pid, std::chrono::seconds(5)));
  EXPECT_EQ(read_text(marker), "done\n");
}

TEST(process, fake_launcher_replaces_the_real_one_while_installed) {
  FakeProcessLauncher fake;
  {
    ScopedOverride<ProcessLauncher> use(fake);
    // The failure applies to one start only. The second start succeeds and is the first entry in
    // children, while requests counts both attempts.
    fake.fail_next_start(fail("Permission denied (os error 13)", 5));
    EXPECT_EQ(spawn_process(shell("exit 0")).message(), "Permission denied (os error 13)");
    auto child = spawn_process(shell("exit 0"));
    ASSERT_TRUE(child.ok());
    auto state = fake.children().at(0);
    EXPECT_FALSE(child->try_exit_code()->has_value());
    // The fake child ends only when the test says so, which makes the step from running to ended
    // exact and free of sleeps.
    state->exit(0);
    EXPECT_EQ(child->try_exit_code()->value_or(-1), 0);
    child->release();
    EXPECT_TRUE(state->released());
    EXPECT_EQ(fake.requests().size(), 2u);
  }
  // Restored: the real launcher runs real programs again.
  EXPECT_EQ(*run_process(shell("exit 5")), 5);
}

}  // namespace
}  // namespace zl::platform
