/*
 * Drives the Event Bridge through start, second start and shutdown. A start made with
 * ensure_event_bridge answers from an open port first, then from a child that is still starting,
 * and otherwise spawns the sidecar or, failing that, the development workspace. The tests compare
 * its answer with launcher.log, the bridge statics, and either the record written by a fake bridge
 * process or the requests kept by a fake launcher. Real processes share one port and the statics,
 * so BridgeTest checks the port and clears the statics around each test that uses it.
 */
#include "bridge_manager/bridge_supervisor.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <string>

#include "bridge_fixture.hpp"
#include "bridge_manager/bridge_locations.hpp"
#include "bridge_manager/bridge_probe.hpp"
#include "bridge_manager/dev_workspace.hpp"
#include "platform/clock.fake.hpp"
#include "platform/process.fake.hpp"

namespace zl::test {
namespace {

using namespace std::chrono_literals;
using bridge::ensure_event_bridge;
using bridge::shutdown_event_bridge;

// False once the process has ended and been reaped (a zombie keeps its entry).
bool process_entry_exists(int pid) {
  return std::filesystem::exists("/proc/" + std::to_string(pid));
}

// Takes a real process through the whole cycle. The second start runs while the sidecar's handle
// is still held, so its answer shows that an open port counts before the age of the sidecar.
TEST_F(BridgeTest, StartsTheSidecarBesideTheLauncherThenFindsItReachable) {
  auto started = ensure_event_bridge(std::nullopt, std::nullopt);
  ASSERT_TRUE(started.ok()) << started.message();
  EXPECT_EQ(*started, "Event Bridge starting (bundled)");
  ASSERT_TRUE(wait_until_port_open());

  const FakeBridgeRecord sidecar = await_record();
  EXPECT_EQ(sidecar.env_value("ZOLVEX_LAUNCHER_PID"), std::to_string(::getpid()));
  EXPECT_EQ(sidecar.env_value("ZOLVEX_BRIDGE_PROVIDER"), std::nullopt);
  EXPECT_TRUE(sidecar.args.empty());

  auto again = ensure_event_bridge(std::nullopt, std::nullopt);
  ASSERT_TRUE(again.ok());
  EXPECT_EQ(*again, "Event Bridge already reachable on port 21211");
  EXPECT_EQ(launcher_log(), (std::vector<std::string>{
                                "event bridge: Event Bridge starting (bundled)",
                                "event bridge: Event Bridge already reachable on port 21211"}));

  // Our own sidecar is killed, not asked over HTTP, and reaped (no zombie
  // left); every static ends empty.
  shutdown_event_bridge();
  EXPECT_TRUE(wait_until_port_closed());
  EXPECT_TRUE(eventually([&] { return !process_entry_exists(sidecar.pid); }));
  // The record file outlives the process, so its empty request list proves that no POST /shutdown
  // was sent.
  EXPECT_TRUE(await_record().requests.empty());
  EXPECT_FALSE(bridge::BRIDGE_SIDECAR().lock()->has_value());
  EXPECT_FALSE(bridge::BRIDGE_STARTED_AT().lock()->has_value());
}

// A sidecar that has not opened the port counts as starting for 20 whole
// seconds; after that its handle is let go (the process is not killed) and
// a new sidecar starts.
TEST_F(BridgeTest, SilentSidecarIsStartingForTwentySecondsThenGone) {
  // The sidecar has to stay alive without opening the port; otherwise the next start would find it
  // reachable and the age rule would go untested.
  home_.set_env(kFakeBridgeStartDelay, "never");
  home_.set_env(kFakeBridgeLifetime, "20000");
  platform::FakeClock clock;
  platform::ScopedOverride<platform::Clock> use_clock(clock);

  ASSERT_EQ(ensure_event_bridge(std::nullopt, std::nullopt).value(),
            "Event Bridge starting (bundled)");
  const int first_pid = await_record().pid;
  // The supervisor will have no handle to this process later, so the shutdown in TearDown cannot
  // end it.
  kill_at_end(first_pid);

  // The steps add up to 5000 ms and then 19999 ms, one short of the limit. An answer of "already
  // starting" must not restart the count, or the start at 20000 ms would still find the sidecar
  // starting.
  for (auto elapsed : {5000ms, 14999ms}) {
    clock.advance(elapsed);
    EXPECT_EQ(ensure_event_bridge(std::nullopt, std::nullopt).value(),
              "Event Bridge is already starting");
  }
  // Without this, the wait below could return the first sidecar's record and its pid.
  drop_record();
  // 19999 + 1 = 20000 ms, so an age equal to the limit already counts as gone.
  clock.advance(1ms);  // 20 s since the start
  EXPECT_EQ(ensure_event_bridge(std::nullopt, std::nullopt).value(),
            "Event Bridge starting (bundled)");
  const int second_pid = await_record().pid;
  EXPECT_NE(second_pid, first_pid);
  EXPECT_EQ(::kill(first_pid, 0), 0) << "the gone sidecar must be left running";
  // The handle let go still reaps the process once it ends.
  ::kill(first_pid, SIGKILL);
  EXPECT_TRUE(eventually([&] { return !process_entry_exists(first_pid); }));

  // Four starts give five lines: indexes 0 to 2 belong to the first start and the two that found
  // it starting, and the last start writes both 3 and 4.
  const auto log = launcher_log();
  ASSERT_EQ(log.size(), 5u);
  EXPECT_EQ(log[3], "event bridge: the sidecar we started is gone, clearing the handle");
  EXPECT_EQ(log[4], "event bridge: Event Bridge starting (bundled)");
}

// What reaches the sidecar and the logs for each combination of key and
// user name (a fake process launcher records the start).
TEST_F(BridgeTest, CredentialsReachTheSidecarOnlyWhenBothAreGiven) {
  struct Row {
    const char* name;
    std::optional<std::string> key;
    std::optional<std::string> user;
    bool credentialed;
  };
  const std::array<Row, 5> rows{{
      {"both", "k-1", " streamer ", true},
      {"key only", "k-1", std::nullopt, false},
      {"user only", std::nullopt, "streamer", false},
      {"empty user", "k-1", "", false},
      {"neither", std::nullopt, std::nullopt, false},
  }};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    TempHome home;  // a fresh launcher.log per row
    platform::FakeProcessLauncher launcher;
    platform::ScopedOverride<platform::ProcessLauncher> use_launcher(launcher);
    *bridge::BRIDGE_USERNAME().lock() = std::string("earlier");

    ASSERT_EQ(ensure_event_bridge(row.key, row.user).value(), "Event Bridge starting (bundled)");
    const auto requests = launcher.requests();
    ASSERT_EQ(requests.size(), 1u);
    const auto& request = requests[0];
    EXPECT_EQ(request.program.filename(), "zolvex-event-bridge");
    // The whole map is compared, so a key or user name passed on without the other would fail the
    // row as an extra entry.
    auto expected_env =
        std::map<std::string, std::string>{{"ZOLVEX_LAUNCHER_PID", std::to_string(::getpid())}};
    std::vector<std::string> expected_log{"event bridge: Event Bridge starting (bundled)"};
    if (row.credentialed) {
      expected_env["ZOLVEX_BRIDGE_PROVIDER"] = "tiktok";
      expected_env["ZOLVEX_TIKTOOLS_API_KEY"] = *row.key;
      expected_env["ZOLVEX_TIKTOK_USERNAME"] = *row.user;  // untrimmed
      expected_log.insert(expected_log.begin(),
                          "event bridge starting with a TikTok LIVE connection");
    }
    EXPECT_EQ(request.env_additions, expected_env);
    EXPECT_EQ(request.stdout_to.kind, platform::Stream::Kind::null_device);
    EXPECT_EQ(request.stderr_to.kind, platform::Stream::Kind::null_device);
    EXPECT_EQ(*bridge::BRIDGE_USERNAME().lock(), row.credentialed ? *row.user : "earlier");
    EXPECT_EQ(launcher_log(), expected_log);

    // This empties the statics while the row's fake launcher is still in place, so the next row
    // does not find a sidecar that is already starting.
    shutdown_event_bridge();
    EXPECT_TRUE(launcher.children()[0]->killed());
    EXPECT_TRUE(launcher.children()[0]->released());
    EXPECT_FALSE(bridge::BRIDGE_USERNAME().lock()->has_value());
  }
}

// A bridge this launcher did not start: a start records nothing, and the
// shutdown asks it over HTTP to end.
TEST_F(BridgeTest, ForeignBridgeIsLeftAloneByAStartAndAskedToEndByShutdown) {
  ForeignBridge foreign;
  ASSERT_TRUE(wait_until_port_open());
  EXPECT_EQ(ensure_event_bridge("key", "user").value(),
            "Event Bridge already reachable on port 21211");
  // The open port ends the start before anything is recorded, so the user name stays unset
  // although both credentials were given.
  EXPECT_FALSE(bridge::BRIDGE_SIDECAR().lock()->has_value());
  EXPECT_FALSE(bridge::BRIDGE_USERNAME().lock()->has_value());
  // The connection line is logged before the start ends at the open port, so it appears although
  // no credentials are used.
  EXPECT_EQ(launcher_log(), (std::vector<std::string>{
                                "event bridge starting with a TikTok LIVE connection",
                                "event bridge: Event Bridge already reachable on port 21211"}));

  shutdown_event_bridge();
  EXPECT_EQ(foreign.child().wait().value(), 0);
  EXPECT_EQ(await_record().requests, std::vector<std::string>{"POST /shutdown"});
}

TEST_F(BridgeTest, StopAndWaitGivesUpAfterTwentyProbesOnABridgeThatStaysUp) {
  ForeignBridge foreign(Knobs{{kFakeBridgeRefuseShutdown, "1"}});
  ASSERT_TRUE(wait_until_port_open());
  platform::FakeClock clock;
  // The sleeper records each pause instead of taking it, so the full wait of 400 + 400 + 19 x 150
  // = 3650 ms does not slow the test.
  platform::FakeSleeper sleeper(clock);
  platform::ScopedOverride<platform::Sleeper> use_sleeper(sleeper);

  bridge::stop_bridge_and_wait();

  std::vector<std::chrono::milliseconds> expected{400ms, 400ms};
  // Twenty probes have nineteen gaps between them, so no pause follows the last probe.
  expected.insert(expected.end(), 19, 150ms);
  EXPECT_EQ(sleeper.sleeps(), expected);
  EXPECT_EQ(await_record().requests,
            (std::vector<std::string>{"POST /shutdown", "POST /shutdown"}));
  EXPECT_TRUE(bridge::bridge_reachable());
}

// The real sleeper is used here because the bridge needs actual time to end. The record holds one
// request, unlike the two sent to a bridge that stays up.
TEST_F(BridgeTest, StopAndWaitReturnsOnceTheBridgeHasGone) {
  ForeignBridge foreign;
  ASSERT_TRUE(wait_until_port_open());
  bridge::stop_bridge_and_wait();
  EXPECT_FALSE(bridge::bridge_reachable());
  EXPECT_EQ(await_record().requests, std::vector<std::string>{"POST /shutdown"});
}

// The places the start looks at, pointed into a temporary tree.
class FakeLocations final : public bridge::BridgeLocations {
 public:
  Result<std::filesystem::path> executable_folder() override { return exe_folder; }
  Result<std::filesystem::path> working_directory() override { return cwd; }
  std::filesystem::path exe_folder;
  // Starts as a failure, so a test that never calls make_workspace gets a working directory that
  // cannot be read.
  Result<std::filesystem::path> cwd = fail("No such file or directory (os error 2)", 2);
};

// Runs starts with no sidecar to find, a fake launcher in place of real processes and the
// workspace start turned on. Tests set the working directory with make_workspace and PATH with
// install_pnpm.
class DevWorkspaceTest : public BridgeTest {
 protected:
  void SetUp() override {
    BridgeTest::SetUp();
    locations_.exe_folder = home_.path() / "no-sidecar-here";
    std::filesystem::create_directories(locations_.exe_folder);
  }
  // A folder holding pnpm-workspace.yaml with the working directory
  // `levels` folders below it.
  std::filesystem::path make_workspace(int levels) {
    const auto root = home_.path() / "repo";
    std::filesystem::create_directories(root);
    std::ofstream(root / "pnpm-workspace.yaml") << "packages: []\n";
    auto cwd = root;
    for (int i = 0; i < levels; ++i) cwd /= "d" + std::to_string(i);
    std::filesystem::create_directories(cwd);
    locations_.cwd = cwd;
    return root;
  }
  // An executable pnpm in an absolute PATH folder, and a decoy in a
  // relative one that must never be chosen.
  std::filesystem::path install_pnpm(const std::filesystem::path& workspace) {
    const auto bin = home_.path() / "bin";
    std::filesystem::create_directories(bin);
    // Both files are executable, so only the kind of PATH entry tells them apart. The decoy lies
    // in the workspace, where "." would lead if it were resolved against that folder.
    for (const auto& folder : {bin, workspace}) {
      std::ofstream(folder / "pnpm") << "#!/bin/sh\n";
      std::filesystem::permissions(folder / "pnpm", std::filesystem::perms::owner_all);
    }
    // The relative entry comes first, so a search that accepted it would meet the decoy before the
    // right pnpm.
    home_.set_env("PATH", ".:" + bin.string() + ":/usr/bin");
    return bin / "pnpm";
  }

  // Each override is declared after the fake it refers to, so it is destroyed first; keep that
  // order. The members also outlive TearDown, whose shutdown therefore still acts on children of
  // the fake launcher.
  FakeLocations locations_;
  platform::ScopedOverride<bridge::BridgeLocations> use_locations_{locations_};
  platform::FakeProcessLauncher launcher_;
  platform::ScopedOverride<platform::ProcessLauncher> use_launcher_{launcher_};
  bridge::ScopedDevWorkspaceStart workspace_start_{true};
};

// A planted workspace with a pnpm on PATH starts nothing while the
// workspace start is off: the missing sidecar is the whole answer.
TEST_F(DevWorkspaceTest, TurnedOffAPlantedWorkspaceIsNeverStarted) {
  const auto workspace = make_workspace(2);
  install_pnpm(workspace);
  // Overrides the fixture's own switch until the test ends. Workspace and pnpm are both in place,
  // so only the switch can stop the start.
  bridge::ScopedDevWorkspaceStart off(false);
  auto started = ensure_event_bridge(std::nullopt, std::nullopt);
  ASSERT_FALSE(started.ok());
  EXPECT_EQ(started.message(),
            "Event Bridge is not installed and no development workspace was found.");
  EXPECT_TRUE(launcher_.requests().empty());
}

TEST(DevWorkspaceStart, OffUnlessTheBuildTurnsItOn) {
  if (bridge::dev_workspace_start_built()) GTEST_SKIP() << "built with ZL_DEV_WORKSPACE_BRIDGE=ON";
  EXPECT_FALSE(bridge::dev_workspace_start_enabled());
  {
    bridge::ScopedDevWorkspaceStart on(true);
    EXPECT_TRUE(bridge::dev_workspace_start_enabled());
  }
  EXPECT_FALSE(bridge::dev_workspace_start_enabled());
}

TEST_F(DevWorkspaceTest, WithoutSidecarOrWorkspaceTheStartFails) {
  // Eight levels put the marker one folder beyond the search. The -1 case has to run first,
  // because make_workspace replaces the failing working directory.
  for (int levels : {-1, 8}) {  // -1: the working directory cannot be read
    SCOPED_TRACE(levels);
    if (levels >= 0) make_workspace(levels);
    auto started = ensure_event_bridge(std::nullopt, std::nullopt);
    ASSERT_FALSE(started.ok());
    EXPECT_EQ(started.message(),
              "Event Bridge is not installed and no development workspace was found.");
    EXPECT_TRUE(launcher_.requests().empty());
  }
  EXPECT_EQ(launcher_log().back(),
            "event bridge failed to start: Event Bridge is not installed and no development "
            "workspace was found.");
}

// Follows three children of the fake launcher: the first is dropped after a failed query, the
// second after its exit, and the third is killed by the shutdown without being waited for.
TEST_F(DevWorkspaceTest, StartsPnpmInTheWorkspaceAndCountsItsChildAsStarting) {
  const auto workspace = make_workspace(3);
  const auto pnpm = install_pnpm(workspace);

  EXPECT_EQ(ensure_event_bridge("key", "user").value(),
            "Event Bridge starting (development workspace)");
  const auto requests = launcher_.requests();
  ASSERT_EQ(requests.size(), 1u);
  const auto& request = requests[0];
  EXPECT_EQ(request.program, pnpm);
  EXPECT_EQ(request.args, (std::vector<std::string>{"--filter", "@zolvex/event-bridge", "dev"}));
  EXPECT_EQ(request.working_dir, workspace);
  // Both credentials were given, but the workspace child receives neither and the user name is not
  // recorded.
  EXPECT_TRUE(request.env_additions.empty());
  EXPECT_FALSE(bridge::BRIDGE_USERNAME().lock()->has_value());

  // Running child: starting, with no time limit; a failed query or an
  // exited child does not count, and the next start starts anew.
  EXPECT_EQ(ensure_event_bridge(std::nullopt, std::nullopt).value(),
            "Event Bridge is already starting");
  // A child whose state cannot be read is treated as not running: its handle is released and child
  // 1 is started in its place.
  launcher_.children()[0]->fail_next_query(fail("Bad file descriptor (os error 9)", 6));
  EXPECT_EQ(ensure_event_bridge(std::nullopt, std::nullopt).value(),
            "Event Bridge starting (development workspace)");
  EXPECT_TRUE(launcher_.children()[0]->released());
  launcher_.children()[1]->exit(1);
  EXPECT_EQ(ensure_event_bridge(std::nullopt, std::nullopt).value(),
            "Event Bridge starting (development workspace)");

  shutdown_event_bridge();
  EXPECT_TRUE(launcher_.children()[2]->killed());
  EXPECT_FALSE(launcher_.children()[2]->waited());
  EXPECT_FALSE(bridge::BRIDGE_DEV_CHILD().lock()->has_value());
}

// The workspace is found but pnpm is not, so the answer is a start failure and not the message
// about a missing workspace. The executable pnpm in the working directory must not be reached
// through ".".
TEST_F(DevWorkspaceTest, PnpmMissingFromAbsolutePathEntriesFailsTheStart) {
  const auto workspace = make_workspace(0);
  std::ofstream(workspace / "pnpm") << "#!/bin/sh\n";
  std::filesystem::permissions(workspace / "pnpm", std::filesystem::perms::owner_all);
  home_.set_env("PATH", ".:relative/bin:" + (home_.path() / "empty").string());

  auto started = ensure_event_bridge(std::nullopt, std::nullopt);
  ASSERT_FALSE(started.ok());
  EXPECT_EQ(started.message(),
            "failed to start Event Bridge: No such file or directory (os error 2)");
  EXPECT_TRUE(launcher_.requests().empty());
}

// A sidecar that fails to start falls through to the workspace; the user
// name is recorded before the spawn, so it stays set.
TEST_F(BridgeTest, FailedSidecarSpawnFallsThroughAndKeepsTheUserName) {
  FakeLocations locations;
  // The sidecar is found in this folder, so the start gets as far as the spawn. The working
  // directory keeps its default failure, which leaves no workspace to fall back on.
  locations.exe_folder = fake_bridge_program().parent_path();
  platform::ScopedOverride<bridge::BridgeLocations> use_locations(locations);
  platform::FakeProcessLauncher launcher;
  platform::ScopedOverride<platform::ProcessLauncher> use_launcher(launcher);
  launcher.fail_next_start(fail("Permission denied (os error 5)", 5));

  auto started = ensure_event_bridge("key", "streamer");
  ASSERT_FALSE(started.ok());
  EXPECT_EQ(started.message(),
            "Event Bridge is not installed and no development workspace was found.");
  EXPECT_EQ(*bridge::BRIDGE_USERNAME().lock(), std::optional<std::string>("streamer"));
}

TEST(DevWorkspaceSearch, LooksAtTheWorkingDirectoryAndSevenParents) {
  TempHome home;
  struct Row {
    int levels;
    bool marker_is_folder;
    bool found;
  };
  // Eight folders are looked at, counting the first: from level 7 the root is the eighth and is
  // found, from level 8 it is the ninth and is missed. A marker that is a folder does not count.
  for (const Row row : {Row{0, false, true}, Row{3, false, true}, Row{7, false, true},
                        Row{8, false, false}, Row{0, true, false}}) {
    SCOPED_TRACE(testing::Message()
                 << "levels " << row.levels << " folder " << row.marker_is_folder);
    // The rows share one home, so the suffix keeps the two level 0 rows apart, as repo0 and
    // repo0f.
    const auto root =
        home.path() / ("repo" + std::to_string(row.levels) + (row.marker_is_folder ? "f" : ""));
    std::filesystem::create_directories(root);
    if (row.marker_is_folder) {
      std::filesystem::create_directories(root / "pnpm-workspace.yaml");
    } else {
      std::ofstream(root / "pnpm-workspace.yaml") << "packages: []\n";
    }
    auto cwd = root;
    for (int i = 0; i < row.levels; ++i) cwd /= "d";
    std::filesystem::create_directories(cwd);
    const auto found = bridge::find_dev_workspace(cwd);
    EXPECT_EQ(found, row.found ? std::optional(root) : std::nullopt);
  }
}

}  // namespace
}  // namespace zl::test
