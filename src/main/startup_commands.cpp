/*
 * Packs a page's call into a commands::Invocation, with callbacks for answering and for exiting,
 * and dispatches it.
 */
#include "main/startup_commands.hpp"

#include "commands/dispatcher.hpp"
#include "shell/ui_thread.hpp"

namespace zl::startup {

void run_program_command(shell::App& app, const std::string&, const std::string& command,
                         json::Value args, shell::CommandResponder respond) {
  commands::Invocation call;
  call.command = command;
  call.args = InvokeArgs{false, std::move(args)};
  call.app.exit_application = [&app](int code) {
    // The exit is posted because a command may run off the UI thread; app is captured by reference
    // and must outlive the posted call.
    shell::post_to_ui([&app, code] { app.exit(code); });
  };
  call.respond = [respond = std::move(respond)](commands::Answer answer) {
    respond(std::move(answer));
  };
  commands::dispatch(std::move(call));
}

}  // namespace zl::startup
