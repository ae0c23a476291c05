/*
 * Exercises the event bridge commands against a fake bridge process: status, waiting, restart,
 * stop and live status. Commands answer JSON text, so the expected values are "false" or "null" as
 * text, and string answers carry their own quotes. A ForeignBridge stands for a bridge the
 * launcher did not start, while the restart tests look at the sidecar it starts itself, through
 * the record the fake leaves. Tests that need a listening bridge wait for the port first, because
 * the process takes time to come up.
 */
#include "commands/bridge_arms.hpp"

#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <string>

#include "bridge_fixture.hpp"
#include "bridge_manager/bridge_probe.hpp"
#include "platform/clock.fake.hpp"
#include "platform/process.fake.hpp"

namespace zl::test {
namespace {

using namespace std::chrono_literals;
namespace cmd = zl::commands;

TEST_F(BridgeTest, StatusProbeAnswersWhetherTheBridgeListens) {
  EXPECT_EQ(cmd::event_bridge_status().value(), "false");
  ForeignBridge foreign;
  ASSERT_TRUE(wait_until_port_open());
  EXPECT_EQ(cmd::event_bridge_status().value(), "true");
}

TEST_F(BridgeTest, WaitProbesOncePerSecondAtMostThirtyTimes) {
  platform::FakeClock clock;
  platform::FakeSleeper sleeper(clock);
  platform::ScopedOverride<platform::Sleeper> use_sleeper(sleeper);
  struct Row {
    std::uint64_t timeout_secs;
    std::size_t sleeps;
  };
  // The timeout is capped at 30 probes, so 100 gives 30 sleeps, and 0 answers without sleeping.
  // The sleeper's list keeps growing across rows, hence the difference: the last row starts at 3
  // entries and ends at 33.
  for (const Row row : {Row{0, 0}, Row{3, 3}, Row{100, 30}}) {
    SCOPED_TRACE(row.timeout_secs);
    const auto before = sleeper.sleeps().size();
    EXPECT_EQ(cmd::wait_for_event_bridge(row.timeout_secs).value(), "false");
    const auto sleeps = sleeper.sleeps();
    ASSERT_EQ(sleeps.size() - before, row.sleeps);
    for (auto i = before; i < sleeps.size(); ++i) EXPECT_EQ(sleeps[i], 1000ms);
  }

  ForeignBridge foreign;
  ASSERT_TRUE(wait_until_port_open());
  // Counted after the port is open, so a sleep seen below can only come from the call itself: a
  // bridge that already listens must be found by the first probe.
  const auto before = sleeper.sleeps().size();
  EXPECT_EQ(cmd::wait_for_event_bridge(5).value(), "true");
  EXPECT_EQ(sleeper.sleeps().size(), before);
}

TEST_F(BridgeTest, WaitSeesABridgeThatComesUpLate) {
  // There is no wait for the port here, so the command itself has to outlast the delayed start.
  ForeignBridge late(Knobs{{kFakeBridgeStartDelay, "1500"}});
  EXPECT_EQ(cmd::wait_for_event_bridge(10).value(), "true");
}

TEST_F(BridgeTest, RestartWithKeyAndUserStartsASidecarForThatAccount) {
  const cmd::AppHandle app;
  auto answer = cmd::restart_event_bridge(app, std::string("live-key"), std::string("streamer"));
  ASSERT_TRUE(answer.ok()) << answer.message();
  EXPECT_EQ(*answer, "\"Event Bridge starting (bundled)\"");
  ASSERT_TRUE(wait_until_port_open());
  const FakeBridgeRecord sidecar = await_record();
  EXPECT_EQ(sidecar.env_value("ZOLVEX_BRIDGE_PROVIDER"), "tiktok");
  EXPECT_EQ(sidecar.env_value("ZOLVEX_TIKTOOLS_API_KEY"), "live-key");
  EXPECT_EQ(sidecar.env_value("ZOLVEX_TIKTOK_USERNAME"), "streamer");

  // Same account, another key: nothing is restarted.
  drop_record();
  // Only the user name decides whether the bridge is already attached, so the running sidecar
  // keeps "live-key". The old record was dropped first; a new start would write another and fail
  // the check below.
  EXPECT_EQ(cmd::restart_event_bridge(app, std::string("new-key"), std::string("streamer")).value(),
            "\"Event Bridge already attached to this account\"");
  EXPECT_FALSE(record().has_value());
  EXPECT_TRUE(bridge::BRIDGE_SIDECAR().lock()->has_value());

  // Another account, or none: the bridge is stopped and started again.
  for (const std::optional<std::string>& user :
       {std::optional<std::string>("other"), std::optional<std::string>(""),
        std::optional<std::string>()}) {
    // The label keeps the absent user apart from the empty one in a failure message.
    SCOPED_TRACE(user.value_or("(absent)"));
    drop_record();
    EXPECT_EQ(cmd::restart_event_bridge(app, std::string("live-key"), user).value(),
              "\"Event Bridge starting (bundled)\"");
    EXPECT_TRUE(wait_until_port_open());
    // An empty name and an absent one both leave the variable unset: "other" is expected back as
    // "other", "" as nullopt.
    EXPECT_EQ(await_record().env_value("ZOLVEX_TIKTOK_USERNAME"),
              user && !user->empty() ? user : std::nullopt);
  }
}

// The account test needs the bridge to answer: with the right user name and
// nothing on the port, the bridge is restarted.
TEST_F(BridgeTest, RestartWithTheAttachedNameRestartsABridgeThatDoesNotAnswer) {
  // The fake launcher only notes the request, so nothing ever listens on the port, and the name
  // set below is the only sign of an attached bridge.
  platform::FakeProcessLauncher launcher;
  platform::ScopedOverride<platform::ProcessLauncher> use_launcher(launcher);
  *bridge::BRIDGE_USERNAME().lock() = std::string("streamer");
  EXPECT_EQ(cmd::restart_event_bridge({}, std::string("k"), std::string("streamer")).value(),
            "\"Event Bridge starting (bundled)\"");
  EXPECT_EQ(launcher.requests().size(), 1u);
}

TEST_F(BridgeTest, StopStopsTheBridgeAndLogsIt) {
  ForeignBridge foreign;
  ASSERT_TRUE(wait_until_port_open());
  EXPECT_EQ(cmd::stop_event_bridge().value(), "null");
  // Checked without polling: the stop command may answer only once the bridge has stopped
  // responding.
  EXPECT_FALSE(bridge::bridge_reachable());
  EXPECT_EQ(launcher_log().back(), "event bridge stopped for update");
}

TEST_F(BridgeTest, LiveStatusPassesTheBridgesJsonOnWhateverTheStatusCode) {
  struct Row {
    const char* name;
    std::string body;
    const char* code;
    Result<std::string> expected;
  };
  // The body is parsed and written again rather than copied, which is why the keys come back
  // sorted and the inner spaces vanish. Exactly one JSON value is accepted, so "{} {}" fails
  // although each half is valid, while a 500 with valid JSON still succeeds.
  const std::array<Row, 6> rows{{
      {"object", R"({"state":"connected","roomId":"42"})", "200",
       std::string(R"({"roomId":"42","state":"connected"})")},
      {"error status", R"({"error":"boom"})", "500", std::string(R"({"error":"boom"})")},
      {"white space around", " \n [1, 2] \t", "200", std::string("[1,2]")},
      {"plain word", "connected", "200", fail("LIVE services returned something unexpected.")},
      {"empty body", "", "200", fail("LIVE services returned something unexpected.")},
      {"two values", "{} {}", "200", fail("LIVE services returned something unexpected.")},
  }};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Each row needs its own bridge, since body and status code are fixed when it is started.
    ForeignBridge bridge(
        Knobs{{kFakeBridgeStatusBody, row.body}, {kFakeBridgeStatusCode, row.code}});
    ASSERT_TRUE(wait_until_port_open());
    const auto answer = cmd::live_status();
    // Both sides must agree on success before either is read, because the value and the message
    // each exist in one case only.
    ASSERT_EQ(answer.ok(), row.expected.ok()) << (answer.ok() ? *answer : answer.message());
    if (answer.ok()) {
      EXPECT_EQ(*answer, *row.expected);
    } else {
      EXPECT_EQ(answer.message(), row.expected.message());
    }
  }
}

TEST_F(BridgeTest, LiveStatusWithoutABridgeOrWithAStalledBodyIsNotAnswering) {
  EXPECT_EQ(cmd::live_status().message(), "LIVE services are not answering.");

  ForeignBridge stalled(Knobs{{kFakeBridgeStall, "5000"}});
  ASSERT_TRUE(wait_until_port_open());
  // The clock starts after the port is open, so process start-up does not count against the limit.
  // The limit shows that live_status gives up by itself instead of waiting for the stalled body.
  const auto started = std::chrono::steady_clock::now();
  EXPECT_EQ(cmd::live_status().message(), "LIVE services are not answering.");
  EXPECT_LT(std::chrono::steady_clock::now() - started, 4500ms);
}

// The harness copy beside the fake bridge starts it as its sidecar; a
// second harness process, which holds no child, stops it over HTTP.
TEST_F(BridgeTest, HarnessStartsTheBundledBridge) {
  platform::SpawnOptions options;
  options.program = fake_bridge_program().parent_path() / "zolvex-invoke";
  options.args = {"ensure_event_bridge_running", "{}"};
  auto started = platform::run_process_captured(options);
  ASSERT_TRUE(started.ok()) << started.message();
  EXPECT_EQ(started->out, "ok \"Event Bridge starting (bundled)\"\n");
  EXPECT_EQ(started->exit_code, 0);
  // The harness process has already ended here, so the sidecar has to outlive the process that
  // started it.
  ASSERT_TRUE(wait_until_port_open());

  options.args = {"stop_event_bridge", "{}"};
  auto stopped = platform::run_process_captured(options);
  ASSERT_TRUE(stopped.ok()) << stopped.message();
  EXPECT_EQ(stopped->out, "ok null\n");
  EXPECT_TRUE(wait_until_port_closed());
  // The record must hold exactly this one request, so an extra HTTP call or a repeated shutdown
  // would fail the test.
  EXPECT_EQ(await_record().requests, std::vector<std::string>{"POST /shutdown"});
}

}  // namespace
}  // namespace zl::test
