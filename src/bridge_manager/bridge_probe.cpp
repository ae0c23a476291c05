/*
 * Answers two questions about the bridge's port from the same two steps: a short asynchronous
 * connect shows whether anything listens, and only then is the listener's owner looked up. The two
 * tests differ only in the owner they accept, so with nothing listening both are false.
 */
#include "bridge_manager/bridge_probe.hpp"

#include <asio/connect.hpp>
#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/steady_timer.hpp>
#include <chrono>
#include <string>
#include <system_error>

#include "bridge_manager/bridge_port.hpp"
#include "platform/socket_owner.hpp"

namespace zl::bridge {

namespace {
constexpr std::chrono::milliseconds kProbeTimeout{300};

bool port_connects() {
  try {
    asio::io_context io;
    asio::ip::tcp::socket socket(io);
    asio::steady_timer timer(io, kProbeTimeout);
    const asio::ip::tcp::endpoint endpoint(asio::ip::make_address(std::string(kBridgeHost)),
                                           BRIDGE_PORT);
    bool connected = false;
    bool finished = false;
    socket.async_connect(endpoint, [&](const std::error_code& error) {
      finished = true;
      connected = !error;
      timer.cancel();
    });
    timer.async_wait([&](const std::error_code& error) {
      // A timer that expired just before the cancel still arrives here without an error; finished
      // then keeps it from closing a connected socket.
      if (!error && !finished) socket.close();  // the time-out ends the attempt
    });
    // Returns once both handlers have run: a finished connect cancels the timer, and a time-out
    // closes the socket, which ends the connect with an error.
    io.run();
    std::error_code ignored;
    socket.close(ignored);
    return connected;
  } catch (...) {
    return false;  // a socket that cannot be made counts as not reachable
  }
}

}  // namespace

bool bridge_reachable() {
  return port_connects() && platform::loopback_port_held_by_this_user(BRIDGE_PORT);
}

bool bridge_port_held_by_another_user() {
  return port_connects() && !platform::loopback_port_held_by_this_user(BRIDGE_PORT);
}

std::string port_held_message() {
  return "Port " + std::to_string(BRIDGE_PORT) +
         " is held by another user's program; the Event Bridge cannot start.";
}

}  // namespace zl::bridge
