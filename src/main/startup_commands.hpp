#pragma once
// The page's calls of the program's own commands, handed to the dispatcher.

#include <string>

#include "model/json_value.hpp"
#include "shell/app.hpp"
#include "shell/shell.hpp"

namespace zl::startup {

// Dispatches `command` with `args` from the page of `window_label`; the
// answer (or "Command {} not found") reaches `respond` exactly once, from
// any thread. Commands that end the application do it through `app` on the
// UI thread.
void run_program_command(shell::App& app, const std::string& window_label,
                         const std::string& command, json::Value args,
                         shell::CommandResponder respond);

}  // namespace zl::startup
