#pragma once
// The command table: each command's name with how it runs, the keys of its
// arguments and the handler that decodes those arguments and runs its
// arm.

#include <span>
#include <string_view>

#include "commands/answer.hpp"
#include "commands/argument_decoders.hpp"
#include "commands/invocation.hpp"

namespace zl::commands {

enum class Runs {
  inline_now,  // on the calling thread, answered before dispatch returns
  as_task,     // moved into a task on the async runtime, answered when it ends
};

struct CommandSpec {
  std::string_view name;
  Runs runs;
  // The keys of the arguments, in the order the handler decodes them.
  std::span<const std::string_view> arg_keys;
  // Decodes the arguments (stopping at the first failure) and runs the arm.
  Answer (*handle)(const Call& call, const AppHandle& app);
};

// Every command, in the table's order.
std::span<const CommandSpec> command_table();

// The command of that exact name (byte for byte), or nullptr. Allocates nothing.
const CommandSpec* find_command(std::string_view name);

}  // namespace zl::commands
