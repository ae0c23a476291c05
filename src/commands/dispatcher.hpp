#pragma once
// The single entry through which the page reaches the native core.
//
// dispatch_command(invocation) looks the command name up (byte for byte) in
// the command table:
// - an inline command decodes its arguments and runs on the calling thread
//   (the shell's event-loop thread); its responder is called before
//   dispatch_command returns;
// - a task command is moved whole into a task on the async runtime, which
//   decodes, runs and calls the responder from a worker thread;
// - an unknown name is not answered: dispatch_command returns false and
//   leaves the invocation untouched, and the caller answers it with
//   command_not_found_text.
// Argument failures answer "invalid args `{key}` for command `{command}`:
// {reason}"; a body's error sentence passes through unchanged. An exception
// escaping a body answers "internal error: {what}".
// Safe from any thread.

#include <string>
#include <string_view>

#include "commands/invocation.hpp"

namespace zl::commands {

// True when the name is a command; the invocation is then answered exactly
// once, now or by its task.
bool dispatch_command(Invocation&& invocation);

// "Command {name} not found": the shell's answer to an unknown name.
std::string command_not_found_text(std::string_view name);

// dispatch_command, answering an unknown name with command_not_found_text.
void dispatch(Invocation invocation);

}  // namespace zl::commands
