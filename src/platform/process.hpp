#pragma once
// Child processes: start (CreateProcess on Windows, posix_spawn here), kill,
// non-blocking exit query, wait and pid, through a move-only handle.
// Every child is reaped: a handle dropped while its process still runs hands
// the process to a background reaper; the process itself is not stopped.

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "model/result.hpp"
#include "platform/sealed_image.hpp"

namespace zl::platform {

// Where a standard stream of the child goes.
struct Stream {
  enum class Kind { inherit, null_device, file };
  Kind kind = Kind::inherit;
  std::filesystem::path file;  // Kind::file: opened for reading (stdin) or created/truncated

  static Stream inherit() { return {}; }
  static Stream null_device() { return {Kind::null_device, {}}; }
  static Stream to_file(std::filesystem::path path) { return {Kind::file, std::move(path)}; }
};

struct SpawnOptions {
  // A name without "/" is looked up on PATH; a relative path with "/" is
  // taken from the working folder below.
  std::filesystem::path program;
  // Set: the program is started from this sealed image by descriptor
  // (execveat with AT_EMPTY_PATH), and `program` is only the name it is
  // given as its first argument. No path is looked up, so nothing another
  // process puts on disk can run in its place.
  std::shared_ptr<const SealedImage> image;
  std::vector<std::string> args;                     // the arguments after the program name
  std::optional<std::filesystem::path> working_dir;  // unset: the launcher's own
  std::map<std::string, std::string> env_additions;  // set on top of the inherited environment
  bool no_window = false;  // Windows' CREATE_NO_WINDOW; nothing to do on X11
  // The child leads a process group of its own (a job object on Windows), so
  // that it and everything it starts can be ended together (signal_group).
  bool own_process_group = false;
  Stream stdin_from = Stream::inherit();
  Stream stdout_to = Stream::inherit();
  Stream stderr_to = Stream::inherit();
};

// What run_captured gives back.
struct CapturedRun {
  int exit_code = 0;
  std::string out;  // everything the child wrote to standard output
  std::string err;  // everything it wrote to standard error
};

// What signal_group sends to a child's process group.
enum class GroupSignal { terminate, kill };  // SIGTERM, SIGKILL

namespace detail {
// One started process, real or fake.
class ChildImpl {
 public:
  virtual ~ChildImpl() = default;  // releases the process without stopping it
  virtual int pid() const = 0;
  virtual Status kill() = 0;
  virtual Status signal_group(GroupSignal signal) = 0;
  virtual Result<std::optional<int>> try_exit_code() = 0;
  virtual Result<int> wait() = 0;
};
}  // namespace detail

// Handle of a started process. Move-only; empty after a move or release().
// Exit codes: the code the process exited with, or 128 + the signal number
// when a signal ended it (so a killed process reports 137).
// One thread at a time uses a handle (its owner's lock guards it).
class ChildProcess {
 public:
  ChildProcess() = default;
  explicit ChildProcess(std::unique_ptr<detail::ChildImpl> impl) : impl_(std::move(impl)) {}
  ChildProcess(ChildProcess&&) noexcept = default;
  ChildProcess& operator=(ChildProcess&&) noexcept = default;
  ~ChildProcess() = default;

  // False for an empty handle.
  bool valid() const { return impl_ != nullptr; }
  // The process id (GetProcessId).
  int pid() const { return impl_->pid(); }
  // Ends the process at once (TerminateProcess; SIGKILL here). Succeeds when
  // the process had already ended.
  Status kill() { return impl_->kill(); }
  // Sends `signal` to every process of the child's own process group (see
  // SpawnOptions::own_process_group). Succeeds when the group has no
  // process left.
  Status signal_group(GroupSignal signal) { return impl_->signal_group(signal); }
  // The exit code once the process has ended, nothing while it runs; never waits.
  Result<std::optional<int>> try_exit_code() { return impl_->try_exit_code(); }
  // Waits until the process has ended and gives its exit code.
  Result<int> wait() { return impl_->wait(); }
  // Closes the handle without stopping the process (it is still reaped).
  void release() { impl_.reset(); }

 private:
  std::unique_ptr<detail::ChildImpl> impl_;
};

// Starts processes. Errors are the bare system error text
// "<message> (os error N)" with the Win32-style code in os_code.
class ProcessLauncher {
 public:
  virtual ~ProcessLauncher() = default;
  // Starts the program; a program that cannot be started (missing, not
  // executable, bad working folder) is an error, not a child exiting 127.
  virtual Result<ChildProcess> spawn(const SpawnOptions& options) = 0;
  // Starts the program and waits for its exit code.
  virtual Result<int> run(const SpawnOptions& options) = 0;
  // Starts the program with empty standard input, collects its standard
  // output and error (the streams in `options` are ignored) and waits for its
  // exit, with no time-out.
  virtual Result<CapturedRun> run_captured(const SpawnOptions& options) = 0;
};

// The process-wide launcher: the Linux one unless a test installed a double
// with ScopedOverride<ProcessLauncher>. Safe from any thread.
ProcessLauncher& process_launcher();

// Shorthands for process_launcher().spawn / run / run_captured.
Result<ChildProcess> spawn_process(const SpawnOptions& options);
Result<int> run_process(const SpawnOptions& options);
Result<CapturedRun> run_process_captured(const SpawnOptions& options);

// This process's id.
int current_process_id();

}  // namespace zl::platform
