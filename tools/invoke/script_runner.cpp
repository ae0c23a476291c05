/*
 * Reads a script line by line and turns each line into a call on the runner, a pause or a wait.
 * Plain commands block until answered, while spawned ones stay open until a wait line or the end
 * of the script. A bad line stops the run at once.
 */
#include "script_runner.hpp"

#include <charconv>
#include <chrono>
#include <string>
#include <thread>

#include "line_printer.hpp"

namespace zl::invoke {
namespace {

std::string_view trim(std::string_view text) {
  // The carriage return is in the set so that scripts with Windows line ends work.
  const auto first = text.find_first_not_of(" \t\r");
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(" \t\r");
  return text.substr(first, last - first + 1);
}

// Splits off the first word; `rest` is what follows it, trimmed.
std::string_view first_word(std::string_view line, std::string_view& rest) {
  // Expects a trimmed line; a leading blank would give an empty word. "spawn list_drives {}"
  // splits into "spawn" and "list_drives {}", and a second call splits that rest again.
  const auto end = line.find_first_of(" \t");
  if (end == std::string_view::npos) {
    rest = {};
    return line;
  }
  rest = trim(line.substr(end));
  return line.substr(0, end);
}

bool script_error(std::size_t line_number, std::string_view reason) {
  print_line("error", "script", "line " + std::to_string(line_number) + ": " + std::string(reason));
  return false;
}

}  // namespace

bool run_script(std::string_view script, CallRunner& runner) {
  std::size_t line_number = 0;
  while (!script.empty()) {
    ++line_number;
    const auto end = script.find('\n');
    const std::string_view line = trim(script.substr(0, end));
    // Without a final newline the last line takes all that remains, and the empty view ends the
    // loop.
    script = end == std::string_view::npos ? std::string_view() : script.substr(end + 1);
    if (line.empty() || line.front() == '#') continue;

    std::string_view rest;
    const std::string_view word = first_word(line, rest);
    if (word == "wait") {
      runner.wait_all();
    } else if (word == "sleep") {
      unsigned long long ms = 0;
      const auto parsed = std::from_chars(rest.data(), rest.data() + rest.size(), ms);
      // The end pointer must reach the end of the text: "10x" parses as 10 but stops at the x and
      // is refused.
      if (rest.empty() || parsed.ec != std::errc() || parsed.ptr != rest.data() + rest.size()) {
        return script_error(line_number, "sleep needs a number of milliseconds");
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(ms));
    } else if (word == "spawn") {
      std::string_view args;
      const std::string_view command = first_word(rest, args);
      if (command.empty()) return script_error(line_number, "spawn needs a command");
      (void)runner.start(command, args.empty() ? "{}" : args, true);
    } else {
      runner.start(word, rest.empty() ? "{}" : rest, true).wait();
    }
    // An exit request ends the script here without waiting for calls that are still open.
    if (runner.exit_requested()) return true;
  }
  runner.wait_all();
  return true;
}

}  // namespace zl::invoke
