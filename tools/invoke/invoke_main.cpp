// zolvex-invoke: runs launcher commands through the real dispatcher, runtime
// and platform layer, without a window.
//   zolvex-invoke [--linger <ms>] <command> [<json-args>]
//   zolvex-invoke [--linger <ms>] --script <file>
// Events are printed as "event <name> <payload-json>" while the process
// runs; the answer as "ok <answer-json>" or "error <sentence>" (in a script
// "ok <command> …" / "error <command> …"). Exit code 0 when every answer
// succeeded, 1 when one failed, 2 for a usage error; a command that ends the
// application ends the harness with its exit code after its answer.

#include <charconv>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <string_view>
#include <thread>

#include "call_runner.hpp"
#include "core/events.hpp"
#include "line_printer.hpp"
#include "platform/file_size_signal.hpp"
#include "script_runner.hpp"

namespace {

constexpr std::string_view kUsage =
    "usage: zolvex-invoke [--linger <ms>] <command> [<json-args>]\n"
    "       zolvex-invoke [--linger <ms>] --script <file>\n";

[[noreturn]] void end_process(int code) {
  std::fflush(stdout);
  std::fflush(stderr);
  // Worker threads may still run; skip static destructors.
  std::_Exit(code);
}

[[noreturn]] void usage_error(std::string_view reason) {
  std::fprintf(stderr, "zolvex-invoke: %.*s\n%.*s", static_cast<int>(reason.size()), reason.data(),
               static_cast<int>(kUsage.size()), kUsage.data());
  end_process(2);
}

bool read_file(const char* path, std::string& out) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return !in.bad();
}

}  // namespace

int main(int argc, char** argv) {
  unsigned long long linger_ms = 0;
  const char* script_path = nullptr;
  int next = 1;
  while (next < argc) {
    const std::string_view arg = argv[next];
    if (arg == "--linger") {
      if (next + 1 >= argc) usage_error("--linger needs a number of milliseconds");
      const std::string_view value = argv[next + 1];
      const auto parsed = std::from_chars(value.data(), value.data() + value.size(), linger_ms);
      if (parsed.ec != std::errc() || parsed.ptr != value.data() + value.size()) {
        usage_error("--linger needs a number of milliseconds");
      }
      next += 2;
    } else if (arg == "--script") {
      if (next + 1 >= argc) usage_error("--script needs a file");
      script_path = argv[next + 1];
      next += 2;
    } else {
      break;
    }
  }

  // As the launcher: a file-size limit fails the write that passes it.
  zl::platform::ignore_file_size_signal();
  zl::core::set_event_sink([](std::string_view name, const std::string& payload) {
    zl::invoke::print_event(name, payload);
  });
  zl::invoke::CallRunner runner;

  if (script_path != nullptr) {
    if (next != argc) usage_error("--script takes no command");
    std::string script;
    if (!read_file(script_path, script)) usage_error("cannot read the script file");
    if (!zl::invoke::run_script(script, runner)) end_process(2);
  } else {
    if (next >= argc) usage_error("no command given");
    if (argc - next > 2) usage_error("too many arguments");
    const std::string_view command = argv[next];
    const std::string_view args = next + 1 < argc ? std::string_view(argv[next + 1]) : "{}";
    runner.start(command, args, false).wait();
  }

  if (auto exit_code = runner.exit_requested()) end_process(*exit_code);
  std::this_thread::sleep_for(std::chrono::milliseconds(linger_ms));
  end_process(runner.any_error() ? 1 : 0);
}
