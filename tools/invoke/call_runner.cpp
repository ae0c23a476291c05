/*
 * Parses a call's arguments, dispatches it and prints its answer, which may arrive on another
 * thread. mutex_ guards the count of open calls, the error flag and the exit code, and changed_
 * wakes wait_all. The callbacks hold a pointer to the runner, so it must outlive every call it
 * started.
 */
#include "call_runner.hpp"

#include <memory>
#include <utility>

#include "commands/dispatcher.hpp"
#include "line_printer.hpp"
#include "model/json_parse.hpp"

namespace zl::invoke {

CallRunner::CallRunner() {
  app_.exit_application = [this](int exit_code) {
    std::lock_guard lock(mutex_);
    exit_code_ = exit_code;
    changed_.notify_all();
  };
}

std::future<void> CallRunner::start(std::string_view command, std::string_view args_json,
                                    bool name_in_answer) {
  const std::string_view shown = name_in_answer ? command : std::string_view();
  // Shared with the answer callback, so the promise lives on after start returns.
  auto answered = std::make_shared<std::promise<void>>();
  auto args = json::parse_argument(args_json);
  if (!args) {
    {
      std::lock_guard lock(mutex_);
      any_error_ = true;
    }
    print_line("error", shown, "the arguments are not JSON: " + args.message());
    answered->set_value();
    return answered->get_future();
  }
  auto future = answered->get_future();
  {
    std::lock_guard lock(mutex_);
    // Counted before dispatch, because a command may answer before dispatch returns; finished
    // would then take the unsigned count below zero.
    ++outstanding_;
  }
  commands::Invocation invocation;
  invocation.command = std::string(command);
  invocation.args = InvokeArgs{.raw_bytes = false, .value = std::move(args).value()};
  invocation.app = app_;
  invocation.respond = [this, name = std::string(command), name_in_answer,
                        answered](commands::Answer answer) {
    // The line is printed and the state updated before the future becomes ready, so a caller that
    // waited on it sees both.
    finished(answer, name, name_in_answer);
    answered->set_value();
  };
  commands::dispatch(std::move(invocation));
  return future;
}

void CallRunner::finished(const commands::Answer& answer, std::string_view command,
                          bool name_in_answer) {
  const std::string_view shown = name_in_answer ? command : std::string_view();
  if (answer) {
    print_line("ok", shown, answer.value());
  } else {
    print_line("error", shown, answer.message());
  }
  std::lock_guard lock(mutex_);
  // Set under the same lock that lowers the count, so after wait_all any_error covers every
  // answer.
  if (!answer) any_error_ = true;
  --outstanding_;
  changed_.notify_all();
}

void CallRunner::wait_all() {
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [this] { return outstanding_ == 0; });
}

bool CallRunner::any_error() const {
  std::lock_guard lock(mutex_);
  return any_error_;
}

std::optional<int> CallRunner::exit_requested() const {
  std::lock_guard lock(mutex_);
  return exit_code_;
}

}  // namespace zl::invoke
