#pragma once
// Test double of ProcessLauncher: records every request, hands out fake
// children whose end the test decides, and answers run/run_captured from a
// script. Install it with ScopedOverride<ProcessLauncher>. Thread-safe.

#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include "platform/process.hpp"
#include "platform/seam.hpp"

namespace zl::platform {

// The shared state of one fake child: the test ends it with exit(code).
class FakeChildState {
 public:
  explicit FakeChildState(int pid) : pid_(pid) {}

  int pid() const { return pid_; }
  // Lets the process end by itself with `code`.
  void exit(int code) {
    std::lock_guard lock(mutex_);
    if (!exit_code_) exit_code_ = code;
    ended_.notify_all();
  }
  bool killed() const {
    std::lock_guard lock(mutex_);
    return kill_calls_ > 0;
  }
  int kill_calls() const {
    std::lock_guard lock(mutex_);
    return kill_calls_;
  }
  // The signals sent to its process group, in order.
  std::vector<GroupSignal> group_signals() const {
    std::lock_guard lock(mutex_);
    return group_signals_;
  }
  bool waited() const {
    std::lock_guard lock(mutex_);
    return waited_;
  }
  // True once the handle was dropped or released.
  bool released() const {
    std::lock_guard lock(mutex_);
    return released_;
  }
  std::optional<int> exit_code() const {
    std::lock_guard lock(mutex_);
    return exit_code_;
  }

  // Called by the fake handle.
  void on_kill() {
    std::lock_guard lock(mutex_);
    ++kill_calls_;
    if (!exit_code_) exit_code_ = 128 + 9;  // like SIGKILL
    ended_.notify_all();
  }
  // A terminate ends the fake child with 128 + 15 unless ignore_terminate().
  void on_signal_group(GroupSignal signal) {
    std::lock_guard lock(mutex_);
    group_signals_.push_back(signal);
    if (!exit_code_ && (signal == GroupSignal::kill || !ignores_terminate_)) {
      exit_code_ = 128 + (signal == GroupSignal::kill ? 9 : 15);
    }
    ended_.notify_all();
  }
  // Makes the child go on running after a terminate (only a kill ends it).
  void ignore_terminate() {
    std::lock_guard lock(mutex_);
    ignores_terminate_ = true;
  }
  void on_release() {
    std::lock_guard lock(mutex_);
    released_ = true;
  }
  // Blocks until exit() or a kill ended the child.
  int on_wait() {
    std::unique_lock lock(mutex_);
    waited_ = true;
    ended_.wait(lock, [&] { return exit_code_.has_value(); });
    return *exit_code_;
  }
  // Makes the next try_exit_code fail (the query itself fails).
  void fail_next_query(Error error) {
    std::lock_guard lock(mutex_);
    query_error_ = std::move(error);
  }
  std::optional<Error> take_query_error() {
    std::lock_guard lock(mutex_);
    std::optional<Error> error = std::move(query_error_);
    query_error_.reset();
    return error;
  }

 private:
  const int pid_;
  mutable std::mutex mutex_;
  std::condition_variable ended_;
  std::optional<int> exit_code_;
  std::optional<Error> query_error_;
  std::vector<GroupSignal> group_signals_;
  bool ignores_terminate_ = false;
  int kill_calls_ = 0;
  bool waited_ = false;
  bool released_ = false;
};

namespace detail {
class FakeChild final : public ChildImpl {
 public:
  explicit FakeChild(std::shared_ptr<FakeChildState> state) : state_(std::move(state)) {}
  ~FakeChild() override { state_->on_release(); }
  int pid() const override { return state_->pid(); }
  Status kill() override {
    state_->on_kill();
    return {};
  }
  Status signal_group(GroupSignal signal) override {
    state_->on_signal_group(signal);
    return {};
  }
  Result<std::optional<int>> try_exit_code() override {
    if (auto error = state_->take_query_error()) return *error;
    return state_->exit_code();
  }
  Result<int> wait() override { return state_->on_wait(); }

 private:
  std::shared_ptr<FakeChildState> state_;
};
}  // namespace detail

class FakeProcessLauncher final : public ProcessLauncher {
 public:
  // Makes the next start (spawn, run or run_captured) fail with `error`.
  void fail_next_start(Error error) {
    std::lock_guard lock(mutex_);
    start_errors_.push_back(std::move(error));
  }
  // Queues the answer of the next run or run_captured call; without one,
  // they answer exit code 0 and no output.
  void push_run_result(CapturedRun result) {
    std::lock_guard lock(mutex_);
    run_results_.push_back(std::move(result));
  }

  // Every request, in call order.
  std::vector<SpawnOptions> requests() const {
    std::lock_guard lock(mutex_);
    return requests_;
  }
  // The children handed out by spawn, in order.
  std::vector<std::shared_ptr<FakeChildState>> children() const {
    std::lock_guard lock(mutex_);
    return children_;
  }

  Result<ChildProcess> spawn(const SpawnOptions& options) override {
    std::lock_guard lock(mutex_);
    requests_.push_back(options);
    if (auto error = take_start_error()) return *error;
    auto state = std::make_shared<FakeChildState>(next_pid_++);
    children_.push_back(state);
    return ChildProcess(std::make_unique<detail::FakeChild>(state));
  }

  Result<int> run(const SpawnOptions& options) override {
    auto result = run_captured(options);
    if (!result) return result.error();
    return result->exit_code;
  }

  Result<CapturedRun> run_captured(const SpawnOptions& options) override {
    std::lock_guard lock(mutex_);
    requests_.push_back(options);
    if (auto error = take_start_error()) return *error;
    if (run_results_.empty()) return CapturedRun{};
    CapturedRun result = std::move(run_results_.front());
    run_results_.pop_front();
    return result;
  }

 private:
  std::optional<Error> take_start_error() {
    if (start_errors_.empty()) return std::nullopt;
    Error error = std::move(start_errors_.front());
    start_errors_.pop_front();
    return error;
  }

  mutable std::mutex mutex_;
  std::vector<SpawnOptions> requests_;
  std::vector<std::shared_ptr<FakeChildState>> children_;
  std::deque<Error> start_errors_;
  std::deque<CapturedRun> run_results_;
  int next_pid_ = 4000;
};

}  // namespace zl::platform
