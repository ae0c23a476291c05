#include "platform/process.hpp"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

#include "platform/linux_child.hpp"
#include "platform/os_error.hpp"
#include "platform/seam.hpp"
#include "platform/unique_fd.hpp"

extern char** environ;

namespace zl::platform {
namespace {

// posix_spawn's file actions and attributes, destroyed on every path.
struct SpawnPlan {
  posix_spawn_file_actions_t actions;
  posix_spawnattr_t attributes;
  SpawnPlan() {
    posix_spawn_file_actions_init(&actions);
    posix_spawnattr_init(&attributes);
  }
  ~SpawnPlan() {
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
  }
  SpawnPlan(const SpawnPlan&) = delete;
  SpawnPlan& operator=(const SpawnPlan&) = delete;
};

// The inherited environment with the additions set on top (an addition
// replaces an inherited variable of the same name).
std::vector<std::string> environment_with(const std::map<std::string, std::string>& additions) {
  std::vector<std::string> entries;
  for (char** entry = environ; entry != nullptr && *entry != nullptr; ++entry) {
    const std::string_view text(*entry);
    const std::string name(text.substr(0, text.find('=')));
    if (additions.count(name) == 0) entries.emplace_back(text);
  }
  for (const auto& [name, value] : additions) entries.push_back(name + "=" + value);
  return entries;
}

std::vector<char*> pointers_to(std::vector<std::string>& texts) {
  std::vector<char*> pointers;
  pointers.reserve(texts.size() + 1);
  for (std::string& text : texts) pointers.push_back(text.data());
  pointers.push_back(nullptr);
  return pointers;
}

int add_stream(posix_spawn_file_actions_t* actions, int fd, const Stream& stream) {
  const bool input = fd == STDIN_FILENO;
  switch (stream.kind) {
    case Stream::Kind::inherit:
      return 0;
    case Stream::Kind::null_device:
      return posix_spawn_file_actions_addopen(actions, fd, "/dev/null", input ? O_RDONLY : O_WRONLY,
                                              0);
    case Stream::Kind::file:
      return posix_spawn_file_actions_addopen(
          actions, fd, stream.file.c_str(), input ? O_RDONLY : O_WRONLY | O_CREAT | O_TRUNC, 0644);
  }
  return EINVAL;
}

// Pipe ends the child writes its captured output to.
struct CapturePipes {
  int out_write = -1;
  int err_write = -1;
};

// Starts the child described by `options`; with `capture`, its standard
// output and error go to those pipe ends and its input is empty.
Result<pid_t> start(const SpawnOptions& options, const CapturePipes* capture) {
  SpawnPlan plan;
  int rc = 0;
  if (capture != nullptr) {
    rc = posix_spawn_file_actions_addopen(&plan.actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    if (rc == 0)
      rc = posix_spawn_file_actions_adddup2(&plan.actions, capture->out_write, STDOUT_FILENO);
    if (rc == 0)
      rc = posix_spawn_file_actions_adddup2(&plan.actions, capture->err_write, STDERR_FILENO);
  } else {
    rc = add_stream(&plan.actions, STDIN_FILENO, options.stdin_from);
    if (rc == 0) rc = add_stream(&plan.actions, STDOUT_FILENO, options.stdout_to);
    if (rc == 0) rc = add_stream(&plan.actions, STDERR_FILENO, options.stderr_to);
  }
  if (rc == 0 && options.working_dir) {
    rc = posix_spawn_file_actions_addchdir_np(&plan.actions, options.working_dir->c_str());
  }
  // The child gets its three streams only, never the launcher's other
  // descriptors (sockets, files, pipes of other children).
  if (rc == 0) rc = posix_spawn_file_actions_addclosefrom_np(&plan.actions, STDERR_FILENO + 1);

  // Default signal handling and an empty mask, whatever the launcher's
  // threads ignore or block.
  sigset_t all_signals;
  sigset_t no_signals;
  sigfillset(&all_signals);
  sigemptyset(&no_signals);
  if (rc == 0) rc = posix_spawnattr_setsigdefault(&plan.attributes, &all_signals);
  if (rc == 0) rc = posix_spawnattr_setsigmask(&plan.attributes, &no_signals);
  short flags = POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK;
  if (options.own_process_group) {
    flags |= POSIX_SPAWN_SETPGROUP;
    if (rc == 0) rc = posix_spawnattr_setpgroup(&plan.attributes, 0);
  }
  if (rc == 0) rc = posix_spawnattr_setflags(&plan.attributes, flags);
  if (rc != 0) return os_failure(rc);

  std::vector<std::string> argv_texts;
  argv_texts.push_back(options.program.string());
  argv_texts.insert(argv_texts.end(), options.args.begin(), options.args.end());
  std::vector<std::string> env_texts = environment_with(options.env_additions);
  std::vector<char*> argv = pointers_to(argv_texts);
  std::vector<char*> envp = pointers_to(env_texts);

  const bool search_path = options.program.string().find('/') == std::string::npos;
  pid_t pid = -1;
  rc = search_path
           ? posix_spawnp(&pid, argv[0], &plan.actions, &plan.attributes, argv.data(), envp.data())
           : posix_spawn(&pid, argv[0], &plan.actions, &plan.attributes, argv.data(), envp.data());
  if (rc != 0) return os_failure(rc);
  return pid;
}

// In a forked child: opens `stream` onto `fd`. Only async-signal-safe calls.
bool open_stream_in_child(int fd, const Stream& stream, const char* file) {
  const bool input = fd == STDIN_FILENO;
  const char* path = nullptr;
  if (stream.kind == Stream::Kind::null_device) path = "/dev/null";
  if (stream.kind == Stream::Kind::file) path = file;
  if (path == nullptr) return true;
  const int opened = ::open(path, input ? O_RDONLY : O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (opened < 0) return false;
  if (opened != fd) {
    if (::dup2(opened, fd) < 0) return false;
    ::close(opened);
  }
  return true;
}

// The descriptors the started image sees besides its streams: the image
// itself (a script's interpreter opens it again as /dev/fd/3) and, until
// the exec succeeds, the pipe that reports a failed start.
constexpr int kImageFd = 3;
constexpr int kReportFd = 4;

// In a forked child: makes `from` the descriptor `to`, closed on exec or not.
bool move_fd(int from, int to, bool close_on_exec) {
  if (from != to && ::dup2(from, to) < 0) return false;
  return ::fcntl(to, F_SETFD, close_on_exec ? FD_CLOEXEC : 0) == 0;
}

[[noreturn]] void fail_in_child(int report_fd) {
  const int error = errno;
  [[maybe_unused]] const ssize_t written = ::write(report_fd, &error, sizeof error);
  ::_exit(127);
}

// Starts the sealed image of `options` by descriptor: fork, then in the
// child the streams, the working folder, default signals and execveat.
// A start that fails in the child reports its errno through a pipe that
// closes on a successful exec.
Result<pid_t> start_image(const SpawnOptions& options) {
  std::vector<std::string> argv_texts;
  argv_texts.push_back(options.program.string());
  argv_texts.insert(argv_texts.end(), options.args.begin(), options.args.end());
  std::vector<std::string> env_texts = environment_with(options.env_additions);
  std::vector<char*> argv = pointers_to(argv_texts);
  std::vector<char*> envp = pointers_to(env_texts);
  const std::string in_file = options.stdin_from.file.string();
  const std::string out_file = options.stdout_to.file.string();
  const std::string err_file = options.stderr_to.file.string();
  const std::string working_dir = options.working_dir ? options.working_dir->string() : "";
  const int image_fd = options.image->fd();

  int report[2];
  if (pipe2(report, O_CLOEXEC) != 0) return os_failure(errno);
  UniqueFd report_read(report[0]);
  UniqueFd report_write(report[1]);

  const pid_t pid = fork();
  if (pid < 0) return os_failure(errno);
  if (pid == 0) {
    // Out of the way of the numbers the streams and the image take.
    const int report_fd = ::fcntl(report_write.get(), F_DUPFD_CLOEXEC, 10);
    if (report_fd < 0) ::_exit(127);
    const int image = ::fcntl(image_fd, F_DUPFD_CLOEXEC, 10);
    if (image < 0) fail_in_child(report_fd);
    struct sigaction default_action {};
    default_action.sa_handler = SIG_DFL;
    for (int signal_number = 1; signal_number < NSIG; ++signal_number) {
      ::sigaction(signal_number, &default_action, nullptr);
    }
    sigset_t no_signals;
    sigemptyset(&no_signals);
    ::sigprocmask(SIG_SETMASK, &no_signals, nullptr);
    if (!open_stream_in_child(STDIN_FILENO, options.stdin_from, in_file.c_str()) ||
        !open_stream_in_child(STDOUT_FILENO, options.stdout_to, out_file.c_str()) ||
        !open_stream_in_child(STDERR_FILENO, options.stderr_to, err_file.c_str())) {
      fail_in_child(report_fd);
    }
    if (!working_dir.empty() && ::chdir(working_dir.c_str()) != 0) fail_in_child(report_fd);
    if (options.own_process_group && ::setpgid(0, 0) != 0) fail_in_child(report_fd);
    if (!move_fd(image, kImageFd, false) || !move_fd(report_fd, kReportFd, true)) {
      fail_in_child(report_fd);
    }
    // The child gets its streams and its image only.
    if (::syscall(SYS_close_range, kReportFd + 1, ~0U, 0) != 0) {
      for (int fd = kReportFd + 1; fd < 65536; ++fd) ::close(fd);
    }
    ::syscall(SYS_execveat, kImageFd, "", argv.data(), envp.data(), AT_EMPTY_PATH);
    fail_in_child(kReportFd);
  }

  report_write.reset();
  int child_error = 0;
  const ssize_t n =
      retry_on_eintr([&] { return ::read(report_read.get(), &child_error, sizeof child_error); });
  if (n == static_cast<ssize_t>(sizeof child_error)) {
    detail::LinuxChild reaped(pid);  // it already ended with 127: collect it
    [[maybe_unused]] auto code = reaped.wait();
    return os_failure(child_error);
  }
  return pid;
}

// Reads both pipes until the child has closed them.
Status drain(UniqueFd& out, UniqueFd& err, CapturedRun& run) {
  std::array<char, 16384> buffer;
  while (out.get() >= 0 || err.get() >= 0) {
    std::array<pollfd, 2> fds{pollfd{out.get(), POLLIN, 0}, pollfd{err.get(), POLLIN, 0}};
    if (retry_on_eintr([&] { return poll(fds.data(), fds.size(), -1); }) < 0) {
      return os_failure(errno);
    }
    for (int i = 0; i < 2; ++i) {
      if (fds[i].fd < 0 || fds[i].revents == 0) continue;
      UniqueFd& fd = i == 0 ? out : err;
      std::string& sink = i == 0 ? run.out : run.err;
      const ssize_t n =
          retry_on_eintr([&] { return read(fd.get(), buffer.data(), buffer.size()); });
      if (n > 0) {
        sink.append(buffer.data(), static_cast<size_t>(n));
      } else {
        fd.reset();  // end of stream (or a read error: stop reading this one)
      }
    }
  }
  return {};
}

class LinuxProcessLauncher final : public ProcessLauncher {
 public:
  Result<ChildProcess> spawn(const SpawnOptions& options) override {
    auto pid = options.image ? start_image(options) : start(options, nullptr);
    if (!pid) return pid.error();
    return ChildProcess(std::make_unique<detail::LinuxChild>(*pid));
  }

  Result<int> run(const SpawnOptions& options) override {
    auto child = spawn(options);
    if (!child) return child.error();
    return child->wait();
  }

  Result<CapturedRun> run_captured(const SpawnOptions& options) override {
    int out_pipe[2];
    int err_pipe[2];
    if (pipe2(out_pipe, O_CLOEXEC) != 0) return os_failure(errno);
    UniqueFd out_read(out_pipe[0]);
    UniqueFd out_write(out_pipe[1]);
    if (pipe2(err_pipe, O_CLOEXEC) != 0) return os_failure(errno);
    UniqueFd err_read(err_pipe[0]);
    UniqueFd err_write(err_pipe[1]);

    const CapturePipes capture{out_write.get(), err_write.get()};
    auto pid = start(options, &capture);
    if (!pid) return pid.error();
    ChildProcess child(std::make_unique<detail::LinuxChild>(*pid));
    out_write.reset();  // only the child holds the write ends now
    err_write.reset();

    CapturedRun run;
    Status drained = drain(out_read, err_read, run);
    auto code = child.wait();
    if (!drained) return drained.error();
    if (!code) return code.error();
    run.exit_code = *code;
    return run;
  }
};

}  // namespace

ProcessLauncher& process_launcher() {
  static LinuxProcessLauncher linux_launcher;
  return detail::Seam<ProcessLauncher>::current(linux_launcher);
}

Result<ChildProcess> spawn_process(const SpawnOptions& options) {
  return process_launcher().spawn(options);
}

Result<int> run_process(const SpawnOptions& options) { return process_launcher().run(options); }

Result<CapturedRun> run_process_captured(const SpawnOptions& options) {
  return process_launcher().run_captured(options);
}

int current_process_id() { return static_cast<int>(getpid()); }

}  // namespace zl::platform
