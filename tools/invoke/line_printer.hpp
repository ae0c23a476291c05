#pragma once
// Writes the harness's output lines to standard output, one whole line at a
// time and flushed at once, from any thread.

#include <string_view>

namespace zl::invoke {

// "event <name> <payload-json>"
void print_event(std::string_view name, std::string_view payload_json);
// "<word> <rest>" or "<word> <command> <rest>" when a command is given.
void print_line(std::string_view word, std::string_view command, std::string_view rest);

}  // namespace zl::invoke
