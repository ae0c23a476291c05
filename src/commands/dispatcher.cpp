/*
 * Looks up a command, runs its handler at once or in a runtime task, and passes the answer to the
 * invocation's responder. Exceptions become error answers in run_handler, so the responder is
 * still called after an arm throws.
 */
#include "commands/dispatcher.hpp"

#include <exception>
#include <utility>

#include "commands/command_table.hpp"
#include "core/runtime.hpp"
#include "model/shown_value.hpp"

namespace zl::commands {
namespace {

// Runs the handler; the dispatcher is the last line that catches.
Answer run_handler(const CommandSpec& spec, const Invocation& invocation) {
  try {
    return spec.handle(Call{invocation.command, invocation.args}, invocation.app);
  } catch (const std::exception& error) {
    return fail(std::string("internal error: ") + error.what());
  } catch (...) {
    return fail("internal error");
  }
}

}  // namespace

bool dispatch_command(Invocation&& invocation) {
  const CommandSpec* spec = find_command(invocation.command);
  if (spec == nullptr) return false;
  if (spec->runs == Runs::inline_now) {
    Answer answer = run_handler(*spec, invocation);
    invocation.respond(std::move(answer));
    return true;
  }
  // The whole invocation moves into the task because the caller's object may be gone by then; spec
  // can stay a bare pointer into the constant table.
  core::runtime().spawn([spec, call = std::move(invocation)]() mutable {
    Answer answer = run_handler(*spec, call);
    call.respond(std::move(answer));
  });
  return true;
}

std::string command_not_found_text(std::string_view name) {
  std::string text = "Command ";
  text += shown_value(name);
  text += " not found";
  return text;
}

void dispatch(Invocation invocation) {
  if (dispatch_command(std::move(invocation))) return;
  // Still usable after the std::move above, as an unknown name returns before anything is moved
  // out.
  invocation.respond(fail(command_not_found_text(invocation.command)));
}

}  // namespace zl::commands
