#pragma once
// The launcher's start-up: the first log line, the application context built
// on its own 8 MiB thread, the shell with its single instance, setup hook,
// command dispatcher and window-event listener, then the event loop.

#include <string>
#include <vector>

namespace zl::startup {

// Runs the launcher with the process's arguments (program path first) and
// answers the process exit code: the shell's, 0 for a handed-over second
// start, 101 when the context or the shell cannot be built.
int launcher_main(const std::vector<std::string>& args);

}  // namespace zl::startup
