// A listener on 127.0.0.1:21211 that belongs to another user is not the
// Event Bridge: status and wait answer false, live_status is not answering,
// ensure and restart refuse, and it is never sent POST /shutdown. A
// listener of this user, whoever started it, still counts.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <thread>

#include "bridge_fixture.hpp"
#include "bridge_manager/bridge_port.hpp"
#include "bridge_manager/bridge_probe.hpp"
#include "commands/bridge_arms.hpp"
#include "platform/socket_owner.fake.hpp"

namespace zl::test {
namespace {

using namespace std::chrono_literals;
namespace cmd = zl::commands;

constexpr std::string_view kHeld =
    "Port 21211 is held by another user's program; the Event Bridge cannot start.";

// Every answer the launcher gives while the listener is not its user's.
void expect_not_taken() {
  // An ASSERT that fails here ends only this helper, so the calling test still goes on to its own
  // shutdown checks. Stopping is not refused: it answers null, and the callers check that no POST
  // /shutdown reached the listener.
  EXPECT_EQ(cmd::event_bridge_status().value(), "false");
  EXPECT_EQ(cmd::wait_for_event_bridge(1).value(), "false");
  EXPECT_EQ(cmd::live_status().message(), "LIVE services are not answering.");
  const cmd::AppHandle app;
  const auto ensured = cmd::ensure_event_bridge_running(app, std::string("live-key"), std::nullopt);
  ASSERT_FALSE(ensured.ok());
  EXPECT_EQ(ensured.message(), kHeld);
  const auto restarted =
      cmd::restart_event_bridge(app, std::string("live-key"), std::string("streamer"));
  ASSERT_FALSE(restarted.ok());
  EXPECT_EQ(restarted.message(), kHeld);
  EXPECT_EQ(cmd::stop_event_bridge().value(), "null");
}

TEST(SocketOwnerTable, listener_rows_of_the_port_give_their_uids) {
  const std::string table =
      "  sl  local_address rem_address   st tx_queue rx_queue tr tm->when retrnsmt   uid  "
      "timeout inode\n"
      "   0: 0100007F:52DB 00000000:0000 0A 00000000:00000000 00:00000000 00000000 65534 0 1\n"
      "   1: 0100007F:52DB 0100007F:9C40 01 00000000:00000000 00:00000000 00000000  1000 0 2\n"
      "   2: 00000000:52DB 00000000:0000 0A 00000000:00000000 00:00000000 00000000  1001 0 3\n"
      "   3: 0200007F:52DB 00000000:0000 0A 00000000:00000000 00:00000000 00000000  1002 0 4\n"
      "   4: 0100007F:52DC 00000000:0000 0A 00000000:00000000 00:00000000 00000000  1003 0 5\n";
  EXPECT_EQ(platform::parse_tcp_listener_uids(table, 21211), (std::vector<unsigned>{65534, 1001}));
  // The IPv6 table has longer addresses in the same columns, and its listener on all addresses
  // counts as well.
  const std::string table6 =
      "  sl  local_address                         remote_address                        st "
      "tx_queue rx_queue tr tm->when retrnsmt   uid  timeout inode\n"
      "   0: 00000000000000000000000000000000:52DB 00000000000000000000000000000000:0000 0A "
      "00000000:00000000 00:00000000 00000000    7 0 9\n";
  EXPECT_EQ(platform::parse_tcp_listener_uids(table6, 21211), (std::vector<unsigned>{7}));
}

TEST_F(BridgeTest, a_listener_the_owner_seam_names_for_another_user_is_not_taken) {
  ForeignBridge listener;
  ASSERT_TRUE(wait_until_port_open());
  // The bridge really runs as the test's own user. The fake merely reports uid 1000 for the
  // launcher and 1001 for the listener, so this test does not need root.
  platform::FakeSocketOwners owners;
  owners.uid = 1000;
  owners.listeners[bridge::BRIDGE_PORT] = {1001};
  {
    platform::ScopedOverride<platform::SocketOwners> use(owners);
    expect_not_taken();
    bridge::shutdown_event_bridge();
  }
  const auto seen = await_record();
  // Counts shutdown requests alone, since the status checks may leave other requests in the
  // record.
  EXPECT_EQ(std::count(seen.requests.begin(), seen.requests.end(), "POST /shutdown"), 0);

  // The same user's listener, started elsewhere, is the bridge.
  owners.listeners[bridge::BRIDGE_PORT] = {1000};
  platform::ScopedOverride<platform::SocketOwners> use(owners);
  EXPECT_EQ(cmd::event_bridge_status().value(), "true");
}

// A real listener of uid 65534 (the test runs as root to make one).
TEST_F(BridgeTest, a_listener_run_by_another_uid_is_not_taken) {
  if (::geteuid() != 0) GTEST_SKIP() << "making another user's listener needs root";
  // ready carries one byte once the child is listening; seen carries back what its clients sent.
  int ready[2];
  int seen[2];
  ASSERT_EQ(::pipe(ready), 0);
  ASSERT_EQ(::pipe(seen), 0);
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // The group is changed first, because setgid would be refused once root's rights are gone. The
    // child leaves through _exit so that the exit handlers copied from the test process do not run
    // in it.
    if (::setgid(65534) != 0 || ::setuid(65534) != 0) _exit(3);
    const int listener = ::socket(AF_INET, SOCK_STREAM, 0);
    const int on = 1;
    ::setsockopt(listener, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(bridge::BRIDGE_PORT);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(listener, 16) != 0) {
      _exit(4);
    }
    (void)::write(ready[1], "r", 1);
    // Every request's bytes go to the test; ends after 200 connections or 60 s.
    const auto until = std::chrono::steady_clock::now() + 60s;
    for (int n = 0; n < 200 && std::chrono::steady_clock::now() < until; ++n) {
      const int client = ::accept(listener, nullptr, nullptr);
      if (client < 0) break;
      char buffer[512];
      // A client that connects and sends nothing must not hold up the next one, so neither read
      // blocks. The second try, 50 ms later, catches bytes that arrive after the connection.
      const ssize_t got = ::recv(client, buffer, sizeof buffer, MSG_DONTWAIT);
      std::this_thread::sleep_for(50ms);
      const ssize_t more = got > 0 ? got : ::recv(client, buffer, sizeof buffer, MSG_DONTWAIT);
      if (more > 0) (void)::write(seen[1], buffer, static_cast<std::size_t>(more));
      ::close(client);
    }
    _exit(0);
  }
  ::close(ready[1]);
  ::close(seen[1]);
  char byte = 0;
  // Blocks until the child is listening. If the child exits early, read returns 0, because the
  // parent has already closed its own write end.
  ASSERT_EQ(::read(ready[0], &byte, 1), 1) << "the other user's listener did not start";

  expect_not_taken();
  bridge::shutdown_event_bridge();

  ::kill(child, SIGKILL);
  int status = 0;
  ::waitpid(child, &status, 0);
  std::string received;
  char buffer[512];
  // This loop ends only when no write end is open, so the child has to be killed first. Bytes it
  // had already written stay readable in the pipe.
  for (ssize_t got; (got = ::read(seen[0], buffer, sizeof buffer)) > 0;)
    received.append(buffer, got);
  ::close(ready[0]);
  ::close(seen[0]);
  EXPECT_EQ(received.find("/shutdown"), std::string::npos) << received;
}

}  // namespace
}  // namespace zl::test
