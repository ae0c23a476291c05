#pragma once
// The bridge's liveness test.

namespace zl::bridge {

// One TCP connection attempt to 127.0.0.1:21211 within 300 ms: true when it
// connects (the connection is closed at once, nothing is sent or read),
// false on any failure, which is not reported. Safe from any thread.
bool bridge_reachable();

}  // namespace zl::bridge
