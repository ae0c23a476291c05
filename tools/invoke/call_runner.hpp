#pragma once
// Runs commands through the real dispatcher as the page would, and tracks
// the calls whose answers are still outstanding.

#include <condition_variable>
#include <cstddef>
#include <future>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "commands/invocation.hpp"

namespace zl::invoke {

class CallRunner {
 public:
  CallRunner();

  // Parses `args_json` (the page's argument object) and dispatches
  // `command`. The answer is printed as "ok [<command>] <json>" or
  // "error [<command>] <sentence>", with the command named when
  // `name_in_answer` is set. Answers a future that becomes ready once the
  // answer is printed; when the arguments are no JSON that is printed as an
  // error at once and nothing is dispatched.
  std::future<void> start(std::string_view command, std::string_view args_json,
                          bool name_in_answer);

  // Waits until every started call has been answered.
  void wait_all();

  // True when some answer was an error.
  bool any_error() const;

  // The exit code a command asked the application to end with, if any.
  std::optional<int> exit_requested() const;

 private:
  void finished(const commands::Answer& answer, std::string_view command, bool name_in_answer);

  mutable std::mutex mutex_;
  std::condition_variable changed_;
  std::size_t outstanding_ = 0;
  bool any_error_ = false;
  std::optional<int> exit_code_;
  commands::AppHandle app_;
};

}  // namespace zl::invoke
