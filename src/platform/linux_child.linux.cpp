#include "platform/linux_child.hpp"

#include <signal.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <exception>
#include <thread>

#include "platform/os_error.hpp"

namespace zl::platform::detail {
namespace {

// Debian 12's <sys/pidfd.h> lacks C linkage for C++, so the two calls go
// through syscall(2).
int open_pidfd(pid_t pid) { return static_cast<int>(syscall(SYS_pidfd_open, pid, 0)); }
int signal_pidfd(int pidfd, int signal_number) {
  return static_cast<int>(syscall(SYS_pidfd_send_signal, pidfd, signal_number, nullptr, 0));
}

// The exit code of a reaped child: its own code, or 128 + the signal that ended it.
int exit_code_of(const siginfo_t& info) {
  if (info.si_code == CLD_EXITED) return info.si_status;
  return 128 + info.si_status;
}

int wait_for(int pidfd, pid_t pid, siginfo_t* info, int options) {
  return retry_on_eintr([&] {
    return pidfd >= 0 ? waitid(P_PIDFD, static_cast<id_t>(pidfd), info, options)
                      : waitid(P_PID, static_cast<id_t>(pid), info, options);
  });
}

// Waits for a dropped child on a detached thread so that it never stays a zombie.
void reap_in_background(int pidfd, pid_t pid) {
  auto reap = [pidfd, pid] {
    siginfo_t info{};
    wait_for(pidfd, pid, &info, WEXITED);
    if (pidfd >= 0) close(pidfd);
  };
  try {
    std::thread(reap).detach();
  } catch (const std::exception&) {
    // No thread to spare: wait here rather than leave a zombie behind.
    reap();
  }
}

}  // namespace

LinuxChild::LinuxChild(pid_t pid) : pid_(pid), pidfd_(open_pidfd(pid)) {}

LinuxChild::~LinuxChild() {
  bool reaped = false;
  {
    std::lock_guard lock(mutex_);
    reaped = exit_code_.has_value();
  }
  if (reaped) {
    if (pidfd_ >= 0) close(pidfd_);
    return;
  }
  reap_in_background(pidfd_, pid_);
}

Status LinuxChild::kill() {
  {
    std::lock_guard lock(mutex_);
    if (exit_code_) return {};
  }
  const int rc = pidfd_ >= 0 ? signal_pidfd(pidfd_, SIGKILL) : ::kill(pid_, SIGKILL);
  if (rc == 0 || errno == ESRCH) return {};
  return os_failure(errno);
}

Status LinuxChild::signal_group(GroupSignal signal) {
  // The group's id is the child's pid; it cannot be handed to another
  // process while the child is unreaped or any member of the group lives.
  const int rc = ::kill(-pid_, signal == GroupSignal::kill ? SIGKILL : SIGTERM);
  if (rc == 0 || errno == ESRCH) return {};
  return os_failure(errno);
}

Result<std::optional<int>> LinuxChild::collect(int options) {
  {
    std::lock_guard lock(mutex_);
    if (exit_code_) return exit_code_;
  }
  siginfo_t info{};
  if (wait_for(pidfd_, pid_, &info, WEXITED | options) != 0) {
    const int error = errno;
    std::lock_guard lock(mutex_);
    if (error == ECHILD && exit_code_) return exit_code_;  // reaped by another call meanwhile
    return os_failure(error);
  }
  if (info.si_pid == 0) return std::optional<int>{};  // WNOHANG: still running
  std::lock_guard lock(mutex_);
  exit_code_ = exit_code_of(info);
  return exit_code_;
}

Result<std::optional<int>> LinuxChild::try_exit_code() { return collect(WNOHANG); }

Result<int> LinuxChild::wait() {
  auto code = collect(0);
  if (!code) return code.error();
  return **code;
}

}  // namespace zl::platform::detail
