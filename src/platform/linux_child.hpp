#pragma once
// The Linux child-process handle behind ChildProcess (internal to src/platform).

#include <sys/types.h>

#include <memory>
#include <mutex>
#include <optional>

#include "platform/process.hpp"

namespace zl::platform::detail {

// A started process tracked by a pidfd (so a signal can never reach a
// recycled pid); the pid is used only when the kernel has no pidfds.
class LinuxChild final : public ChildImpl {
 public:
  explicit LinuxChild(pid_t pid);
  ~LinuxChild() override;  // not yet reaped: a background thread waits for it
  LinuxChild(const LinuxChild&) = delete;
  LinuxChild& operator=(const LinuxChild&) = delete;

  int pid() const override { return pid_; }
  Status kill() override;
  Status signal_group(GroupSignal signal) override;
  Result<std::optional<int>> try_exit_code() override;
  Result<int> wait() override;

 private:
  // waitid on the child with `options`; nothing when WNOHANG found it running.
  Result<std::optional<int>> collect(int options);

  pid_t pid_;
  int pidfd_ = -1;
  std::mutex mutex_;              // guards exit_code_ only, never held while waiting
  std::optional<int> exit_code_;  // set once the child was reaped
};

}  // namespace zl::platform::detail
