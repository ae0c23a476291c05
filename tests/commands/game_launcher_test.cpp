/*
 * Runs small shell scripts as installed games and checks what launch_game, stop_game and
 * running_game_ids do with the real processes. A launch is followed through the list of running
 * ids, the lines in games.log and the recorded game-exited events. A game that ends by itself and
 * one that is stopped both give one event, but they leave different log lines, which is how the
 * tests tell the two paths apart. The scripts report back through files in their bin folder, so
 * those files also show where a script ran and whether it ran at all.
 */
#include "commands/game_launcher.hpp"

#include <chrono>
#include <thread>

#include "core/events.hpp"
#include "install_manager/library_fixture.hpp"
#include "support/event_recorder.hpp"

namespace zl::games {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// A game whose executable is a small shell script: it notes its working
// folder and ZOLVEX_GAME_ID, then sleeps as long as the file "delay" says.
class GameLaunchTest : public install::test_support::LibraryTest {
 protected:
  // The delay file must exist before the first launch, because the script reads it at its start.
  // It is read by a relative name, which works only if the launcher makes bin the working folder.
  GameLaunchTest() {
    folder_ = default_library() / "g1";
    install(folder_, record("g1", folder_, 0, "bin/run.sh"), false);
    // The closing exec replaces the shell with sleep, so the launched pid is the sleeping process
    // itself and no second process is left to end.
    write_text(folder_ / "bin/run.sh",
               "#!/bin/sh\nd=$(cat delay)\npwd > seen_cwd\necho \"$ZOLVEX_GAME_ID\" > "
               "seen_id\nexec sleep \"$d\"\n");
    fs::permissions(folder_ / "bin/run.sh", fs::perms::owner_all);
    set_delay("0");
  }
  // The running games are kept outside the fixture, so one left with a delay of 30 seconds would
  // still be listed in the next test. This body runs before events_ is destroyed, so the recorder
  // is still there for the events that stopping emits.
  ~GameLaunchTest() override {
    for (const auto& id : running_game_ids()) stop_game(id);
  }
  void set_delay(const std::string& seconds) { write_text(folder_ / "bin/delay", seconds); }

  std::vector<test::RecordedEvent> exit_events() const {
    std::vector<test::RecordedEvent> exits;
    for (auto& event : events_.events()) {
      if (event.name == kGameExitedEvent) exits.push_back(event);
    }
    return exits;
  }
  // Waits (bounded) until `count` game-exited events have arrived.
  bool wait_for_exits(std::size_t count, std::chrono::milliseconds limit = 5000ms) const {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < deadline) {
      if (exit_events().size() >= count) return true;
      std::this_thread::sleep_for(20ms);
    }
    return false;
  }

  fs::path folder_;
  test::EventRecorder events_;
};

TEST_F(GameLaunchTest, a_game_that_exits_by_itself_is_reported_once) {
  const auto launched = launch_game("g1");
  ASSERT_TRUE(launched.ok()) << launched.message();
  EXPECT_TRUE(launched->starts_with("launched g1 pid="));
  EXPECT_TRUE(logged("games.log", "launch requested: g1"));
  EXPECT_TRUE(logged("games.log", *launched));

  ASSERT_TRUE(wait_for_exits(1));
  EXPECT_TRUE(running_game_ids().empty());
  EXPECT_TRUE(logged("games.log", "game exited: g1"));
  EXPECT_EQ(exit_events()[0].payload_json, "\"g1\"");
  EXPECT_EQ(read_text(folder_ / "bin/seen_cwd"), (folder_ / "bin").string() + "\n");
  EXPECT_EQ(read_text(folder_ / "bin/seen_id"), "g1\n");
  // A late second report would need time to show up. The next test counts 1200 ms as two watcher
  // passes, so 700 ms leaves room for one more.
  std::this_thread::sleep_for(700ms);
  EXPECT_EQ(exit_events().size(), 1u);
}

TEST_F(GameLaunchTest, stop_ends_the_game_and_the_watcher_stays_silent) {
  set_delay("30");
  ASSERT_TRUE(launch_game("g1").ok());
  EXPECT_EQ(running_game_ids(), std::vector<std::string>{"g1"});
  stop_game("g1");
  EXPECT_TRUE(running_game_ids().empty());
  EXPECT_TRUE(logged("games.log", "stopped g1"));
  // There is no waiting here: the event has to be out by the time stop_game returns. The later
  // check then shows that the watcher added none of its own.
  ASSERT_EQ(exit_events().size(), 1u);
  std::this_thread::sleep_for(1200ms);  // two watcher passes
  EXPECT_EQ(exit_events().size(), 1u);
  EXPECT_FALSE(logged("games.log", "game exited: g1"));
}

TEST_F(GameLaunchTest, stop_of_a_game_that_never_ran_still_emits) {
  stop_game("ghost");
  EXPECT_TRUE(logged("games.log", "stop requested but ghost was not running"));
  ASSERT_EQ(exit_events().size(), 1u);
  EXPECT_EQ(exit_events()[0].payload_json, "\"ghost\"");
}

TEST_F(GameLaunchTest, a_second_launch_while_the_game_runs_starts_nothing) {
  set_delay("30");
  const auto first = launch_game("g1");
  ASSERT_TRUE(first.ok()) << first.message();
  const auto second = launch_game("g1");
  // Taking the value when the launch succeeds makes a wrong second start show its pid text in the
  // failure message.
  EXPECT_EQ(second.ok() ? *second : second.message(), "This game is already running.");
  EXPECT_EQ(running_game_ids(), std::vector<std::string>{"g1"});

  // Stop ends the one process there is.
  const std::string first_pid = first->substr(first->find("pid=") + 4);
  // From "launched g1 pid=1234" the find lands on the "p" and the 4 skips "pid=", which leaves
  // "1234".
  stop_game("g1");
  // A killed process keeps its /proc entry until its parent has waited for it, so this asks
  // stop_game to reap the game as well as to end it, before it returns.
  EXPECT_FALSE(fs::exists("/proc/" + first_pid)) << "process " << first_pid << " still runs";
  ASSERT_EQ(exit_events().size(), 1u);

  // Once it has ended, the game starts again.
  set_delay("0");
  EXPECT_TRUE(launch_game("g1").ok());
  // Two events in total: one from the stop above and one from the second run, which ends by
  // itself.
  ASSERT_TRUE(wait_for_exits(2));
}

// A start script that runs the game in the background: stop ends the whole
// group, the script's child too, even when the script ignores SIGTERM.
TEST_F(GameLaunchTest, stop_ends_what_the_game_started) {
  struct Row {
    std::string name;
    std::string script;
  };
  const std::vector<Row> rows{
      {"waits for its child", "#!/bin/sh\nsleep 30 &\necho $! > child_pid\nwait\n"},
      {"ignores TERM", "#!/bin/sh\ntrap '' TERM\nsleep 30 &\necho $! > child_pid\nwait\n"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    // Without this the second row could read the first row's pid and check a process that ended
    // long ago.
    fs::remove(folder_ / "bin/child_pid");
    write_text(folder_ / "bin/run.sh", row.script);
    fs::permissions(folder_ / "bin/run.sh", fs::perms::owner_all);
    const auto launched = launch_game("g1");
    ASSERT_TRUE(launched.ok()) << launched.message();
    // The launch returns before the script has started its child, so the pid file is polled for up
    // to 250 times 20 ms, which is 5 seconds.
    for (int i = 0; i < 250 && read_text(folder_ / "bin/child_pid").empty(); ++i)
      std::this_thread::sleep_for(20ms);
    std::string child_pid = read_text(folder_ / "bin/child_pid");
    ASSERT_FALSE(child_pid.empty());
    // Drops the newline that echo wrote, since the pid becomes part of a /proc path.
    child_pid.pop_back();

    stop_game("g1");

    // The child is not ours to reap: it is gone or a zombie of init's.
    bool gone = false;
    for (int i = 0; i < 100 && !gone; ++i) {
      const std::string stat = read_text("/proc/" + child_pid + "/stat");
      // In /proc/<pid>/stat the state letter follows the name in parentheses, as in "1234 (sleep)
      // Z", so ") Z" finds a zombie. An empty text means the entry is gone.
      gone = stat.empty() || stat.find(") Z") != std::string::npos;
      if (!gone) std::this_thread::sleep_for(20ms);
    }
    EXPECT_TRUE(gone) << "the game's child " << child_pid << " still runs";
    EXPECT_TRUE(running_game_ids().empty());
  }
}

TEST_F(GameLaunchTest, refusals_start_nothing) {
  const fs::path script = folder_ / "bin/run.sh";
  struct Row {
    std::string name;
    std::function<void()> arrange;
    std::string id;
    std::string error;
  };
  // The rows run in order on one folder and each arrange step overwrites the record of the one
  // before. The last row therefore installs bin/run.sh again before it takes the execute bit away;
  // otherwise it would still meet the missing gone.sh.
  const std::vector<Row> rows{
      {"not installed", [] {}, "nope", "That game is not installed."},
      {"invalid id", [] {}, "!!!", "That game id is not valid."},
      {"outside", [&] { install(folder_, record("g1", folder_, 0, "../../escape.sh"), false); },
       "g1", "That game's executable is outside its folder."},
      {"missing", [&] { install(folder_, record("g1", folder_, 0, "bin/gone.sh"), false); }, "g1",
       (folder_ / "bin/gone.sh").string() + " is missing. Try Repair or reinstall."},
      {"not executable",
       [&] {
         install(folder_, record("g1", folder_, 0, "bin/run.sh"), false);
         fs::permissions(script, fs::perms::owner_read | fs::perms::owner_write);
       },
       "g1", "failed to launch g1: Permission denied (os error 13)"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    row.arrange();
    EXPECT_EQ(launch_game(row.id).message(), row.error);
    EXPECT_TRUE(running_game_ids().empty());
  }
  EXPECT_TRUE(logged("games.log",
                     (folder_ / "bin/gone.sh").string() + " is missing. Try Repair or reinstall."));
  EXPECT_TRUE(logged("games.log", "failed to launch g1: Permission denied (os error 13)"));
  // The script writes seen_id when it runs, so its absence shows that none of the refused launches
  // got as far as running it.
  EXPECT_FALSE(fs::exists(folder_ / "bin/seen_id"));
}

}  // namespace
}  // namespace zl::games
