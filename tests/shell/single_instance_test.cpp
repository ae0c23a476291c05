/*
 * Checks how a second start hands over to the running one, first inside the test process and then
 * with the real program. The first two tests call SingleInstance::acquire on a socket under a
 * temporary home: in one, a second acquire delivers its arguments while the main thread turns the
 * GLib main context; in the other, a folder open to everyone is refused. The LauncherProcess
 * fixture points the environment into a temporary home, spawns the launcher twice and judges the
 * result by the exit code and the log.
 */
#include "shell/single_instance.hpp"

#include <glib.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <future>
#include <string>
#include <thread>
#include <vector>

#include "core/log_writer.hpp"
#include "support/temp_home.hpp"

extern char** environ;

namespace zl::shell {
namespace {

using namespace std::chrono_literals;

// Turns the default GLib main context on the calling thread until done() holds. The condition is
// tested before the deadline, so one that already holds succeeds even with a zero timeout.
bool pump_until(const std::function<bool()>& done, std::chrono::milliseconds timeout) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  while (!done()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    // FALSE keeps the iteration from blocking, so the deadline is still checked when no event
    // arrives. The 2 ms sleep is taken when nothing was dispatched and avoids a busy loop.
    if (!g_main_context_iteration(nullptr, FALSE)) g_usleep(2000);
  }
  return true;
}

TEST(single_instance, a_second_start_hands_its_arguments_to_the_first_and_is_not_the_running_one) {
  test::TempHome home;
  const auto socket = home.path() / "run" / "instance.sock";
  std::vector<std::vector<std::string>> received;
  auto first = SingleInstance::acquire(
      socket, {"launcher"}, [&](const std::vector<std::string>& args, const std::string& cwd) {
        // The working directory goes on the end of the arguments, so one vector comparison below
        // covers both.
        received.push_back(args);
        received.back().push_back(cwd);
      });
  ASSERT_TRUE(first.ok()) << first.message();
  ASSERT_NE(first.value(), nullptr);
  // The mask keeps the nine rwx bits and drops the set-id and sticky bits, so the folder's mode
  // must be exactly 0700.
  EXPECT_EQ(
      std::filesystem::status(socket.parent_path()).permissions() & std::filesystem::perms::all,
      std::filesystem::perms::owner_all);

  // The second start answers what it became: "" when it handed over.
  auto second = std::async(std::launch::async, [&]() -> std::string {
    auto handed = SingleInstance::acquire(socket, {"launcher", "--minimized", "a b"}, nullptr);
    if (!handed.ok()) return handed.message();
    return handed.value() == nullptr ? "" : "became the running instance";
  });
  // The second acquire has a thread of its own so that this one can keep turning the main context.
  // wait_for(0s) polls without blocking.
  ASSERT_TRUE(pump_until([&] { return second.wait_for(0s) == std::future_status::ready; }, 10s));
  EXPECT_EQ(second.get(), "");
  ASSERT_EQ(received.size(), 1u);
  // "a b" must arrive as one element, which shows that arguments are not joined and split again on
  // spaces.
  EXPECT_EQ(received[0], (std::vector<std::string>{"launcher", "--minimized", "a b",
                                                   std::filesystem::current_path().string()}));

  // Once released, a new start becomes the running one.
  first.value()->release();
  // The first object still exists here, so it is release() and not its destructor that must free
  // the socket path.
  auto third = SingleInstance::acquire(socket, {"launcher"}, nullptr);
  ASSERT_TRUE(third.ok()) << third.message();
  EXPECT_NE(third.value(), nullptr);
}

TEST(single_instance, refuses_a_socket_folder_that_others_may_write) {
  test::TempHome home;
  const auto dir = home.path() / "shared";
  // The mode needs its own chmod, because folder creation is subject to the umask, which commonly
  // removes write permission for others.
  std::filesystem::create_directories(dir);
  ::chmod(dir.c_str(), 0777);
  auto acquired = SingleInstance::acquire(dir / "instance.sock", {"launcher"}, nullptr);
  ASSERT_FALSE(acquired.ok());
  EXPECT_EQ(acquired.message(), dir.string() + " is not a private folder of this user");
}

// The real launcher: a second process hands over and exits 0, and the first
// logs the hand-over.
class LauncherProcess : public ::testing::Test {
 protected:
  // After a skip or a failed assertion here GoogleTest leaves out the test body but still calls
  // TearDown, which then finds started_ empty.
  void SetUp() override {
    if (std::getenv("DISPLAY") == nullptr) GTEST_SKIP() << "needs a display: run under xvfb-run";
    const char* build = std::getenv("ZL_BUILD_DIR");
    ASSERT_NE(build, nullptr);
    program_ = std::filesystem::path(build) / "zolvex-launcher";
    ASSERT_TRUE(std::filesystem::exists(program_)) << program_;
    const auto runtime = home_.path() / "runtime";
    std::filesystem::create_directories(runtime);
    ::chmod(runtime.c_str(), 0700);
    home_.set_env("XDG_RUNTIME_DIR", runtime.string());
    home_.set_env("LOCALAPPDATA", (home_.path() / "local").string());
  }
  // Ends and reaps what is still listed in started_. The wait has no time limit, so it relies on
  // SIGTERM ending the launcher. A pid that was already reaped must stay out of the list, since
  // its number may have passed to another process.
  void TearDown() override {
    for (pid_t pid : started_) {
      ::kill(pid, SIGTERM);
      int status = 0;
      ::waitpid(pid, &status, 0);
    }
  }

  pid_t spawn(std::vector<std::string> args) {
    args.insert(args.begin(), program_.string());
    std::vector<char*> argv;
    // The pointers lead into the strings of args, so args must not change between this loop and
    // the posix_spawn call.
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    EXPECT_EQ(::posix_spawn(&pid, program_.c_str(), nullptr, nullptr, argv.data(), environ), 0);
    return pid;
  }

  // Reads the log afresh on every call. A file that does not exist yet gives an empty string, so
  // polling can begin before the launcher has written anything.
  std::string launcher_log() const {
    std::ifstream in(core::logs_dir() / "launcher.log");
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

  // The exit code, or -1 when the process did not end in time.
  static int wait_exit(pid_t pid, std::chrono::seconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (std::chrono::steady_clock::now() < deadline) {
      int status = 0;
      // WNOHANG makes waitpid return 0 while the child runs. A match also reaps it, and death by a
      // signal gives 128, which cannot pass for a clean exit.
      if (::waitpid(pid, &status, WNOHANG) == pid)
        return WIFEXITED(status) ? WEXITSTATUS(status) : 128;
      std::this_thread::sleep_for(20ms);
    }
    return -1;
  }

  bool wait_for_log(const std::string& text, std::chrono::seconds timeout) const {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (launcher_log().find(text) == std::string::npos) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      std::this_thread::sleep_for(50ms);
    }
    return true;
  }

  test::TempHome home_;
  std::filesystem::path program_;
  std::vector<pid_t> started_;
};

TEST_F(LauncherProcess, second_start_hands_over_and_exits_zero) {
  started_.push_back(spawn({}));
  // The quotes belong to the searched text, so only a complete quoted message matches. The second
  // start waits for this sign that the first is up.
  ASSERT_TRUE(wait_for_log("\"tray icon created\"", 60s)) << launcher_log();

  pid_t second = spawn({"--minimized"});
  const int code = wait_exit(second, 30s);
  // Only a timeout leaves the process unreaped, and only then may TearDown be given its pid.
  if (code == -1) started_.push_back(second);
  EXPECT_EQ(code, 0);
  EXPECT_TRUE(wait_for_log("\"second instance blocked, focusing the running one\"", 10s))
      << launcher_log();
  EXPECT_EQ(launcher_log().find("main window was not there"), std::string::npos);
  // The handed-over start is not a second launcher: it logged only its first line.
  std::string log = launcher_log();
  std::size_t starts = 0;
  for (auto at = log.find("launcher starting"); at != std::string::npos;
       at = log.find("launcher starting", at + 1)) {
    ++starts;
  }
  // Both processes write to the same log, so one line from each makes two.
  EXPECT_EQ(starts, 2u);
  EXPECT_EQ(log.find("started minimised to tray"), std::string::npos);
}

}  // namespace
}  // namespace zl::shell
