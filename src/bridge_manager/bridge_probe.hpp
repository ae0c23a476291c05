#pragma once
// The bridge's liveness test.

#include <string>

namespace zl::bridge {

// One TCP connection attempt to 127.0.0.1:21211 within 300 ms: true when it
// connects (the connection is closed at once, nothing is sent or read) and
// the listener belongs to this user (platform/socket_owner.hpp); false on
// any failure, which is not reported. Safe from any thread.
bool bridge_reachable();

// True when the port takes connections but its listener belongs to another
// user: never taken for the Event Bridge, never sent a shutdown.
bool bridge_port_held_by_another_user();

// The refusal of ensure and restart while another user's program holds the port.
std::string port_held_message();

}  // namespace zl::bridge
