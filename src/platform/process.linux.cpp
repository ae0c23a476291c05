#include "platform/process.hpp"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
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
  if (rc == 0) {
    rc = posix_spawnattr_setflags(&plan.attributes, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);
  }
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
    auto pid = start(options, nullptr);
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
