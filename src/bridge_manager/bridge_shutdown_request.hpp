#pragma once
// Asking a running bridge to end itself.

namespace zl::bridge {

// POST http://127.0.0.1:21211/shutdown with a 3-second limit, its outcome
// ignored (no bridge, a refusal or a time-out all end the same way), then a
// 400 ms pause on the platform sleeper. Never fails.
void request_bridge_shutdown();

}  // namespace zl::bridge
