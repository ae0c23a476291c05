#pragma once
// Start-up's link to the event bridge: the shutdown that the tray's quit and
// the main window's destruction run. The default does nothing; start-up
// installs the bridge supervisor's shutdown, tests install their own.
// Called on the UI thread.

#include <functional>

namespace zl::startup {

using BridgeShutdown = std::function<void()>;

// Installs `shutdown` (an empty one restores the no-op) and answers the
// previous one.
BridgeShutdown set_bridge_shutdown(BridgeShutdown shutdown);

// Runs the installed shutdown and waits for it; never fails.
void shutdown_event_bridge_now();

}  // namespace zl::startup
