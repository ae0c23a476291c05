/*
 * Lets one launcher run per socket path: an exclusive flock on a ".lock" file beside the socket
 * decides who is first, and the socket carries a later start's arguments to it. acquire() either
 * wins the lock, binds the socket and watches it from the GLib main loop, or loses, sends its
 * working folder and arguments and returns a null pointer. The winner's State holds lock, listener
 * and source together and ends them together. The lock must be won before the old socket file is
 * unlinked, or a second start would delete the socket of a live launcher.
 */
#include <fcntl.h>
#include <glib-unix.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <thread>

#include "platform/file_ops.hpp"
#include "platform/os_error.hpp"
#include "platform/unique_fd.hpp"
#include "shell/single_instance.hpp"

namespace zl::shell {

namespace {

// The receiver's limit in bytes. accept_one drops a longer message whole rather than act on a cut
// list of arguments.
constexpr std::size_t kMaxMessage = 64 * 1024;

std::string os_error(const std::string& what) {
  return what + ": " + platform::last_os_error_text();
}

bool fill_address(const std::filesystem::path& path, sockaddr_un& addr) {
  std::memset(&addr, 0, sizeof addr);
  addr.sun_family = AF_UNIX;
  const std::string p = path.string();
  // Equality fails too, because the ending NUL needs a place: Linux's 108-byte sun_path holds at
  // most 107 characters of path.
  if (p.size() >= sizeof addr.sun_path) return false;
  std::memcpy(addr.sun_path, p.c_str(), p.size() + 1);
  return true;
}

// A private folder: ours, not writable by others.
Status ensure_private_dir(const std::filesystem::path& dir) {
  // An existing entry is accepted here and must pass the checks below. Only the last folder is
  // created, so its parent must exist.
  if (::mkdir(dir.c_str(), 0700) != 0 && errno != EEXIST)
    return fail(os_error("could not create " + dir.string()));
  struct stat st {};
  // lstat does not follow a symbolic link, so a link to a folder fails S_ISDIR below.
  if (::lstat(dir.c_str(), &st) != 0) return fail(os_error("could not inspect " + dir.string()));
  // 022 is the write bit of group and others: mode 0755 passes, while 0775 leaves 020 and is
  // refused.
  if (!S_ISDIR(st.st_mode) || st.st_uid != ::geteuid() || (st.st_mode & 022) != 0) {
    return fail(dir.string() + " is not a private folder of this user");
  }
  return {};
}

// Loops because send may take only part of the data. MSG_NOSIGNAL turns a closed peer into an
// error return instead of a SIGPIPE that would end the process.
Status send_all(int fd, const std::string& data) {
  std::size_t sent = 0;
  while (sent < data.size()) {
    ssize_t n = ::send(fd, data.data() + sent, data.size() - sent, MSG_NOSIGNAL);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return fail(os_error("could not reach the running launcher"));
    sent += static_cast<std::size_t>(n);
  }
  return {};
}

// An unreadable folder gives an empty text, which still travels as the first part, so the
// arguments after it keep their places.
std::string current_dir() {
  std::error_code ec;
  auto cwd = std::filesystem::current_path(ec);
  return ec ? std::string() : cwd.string();
}

}  // namespace

struct SingleInstance::State {
  std::filesystem::path socket_path;
  platform::UniqueFd lock;
  platform::UniqueFd listener;
  guint source = 0;
  SecondInstanceHandler on_second;

  ~State() { stop(); }

  // The source goes before its descriptor closes, and the socket file before the lock is freed, so
  // that a new owner's socket is never the one unlinked. release() and the destructor can both
  // come here, hence the zeroed source.
  void stop() {
    if (source != 0) g_source_remove(source);
    source = 0;
    if (listener.get() >= 0) ::unlink(socket_path.c_str());
    listener.reset();
    lock.reset();
  }

  static gboolean on_connection(gint fd, GIOCondition, gpointer self) {
    static_cast<State*>(self)->accept_one(fd);
    return G_SOURCE_CONTINUE;
  }

  void accept_one(int fd) {
    // On Linux the accepted socket does not inherit the listener's non-blocking mode, so the reads
    // below wait for data.
    platform::UniqueFd peer(::accept4(fd, nullptr, nullptr, SOCK_CLOEXEC));
    if (peer.get() < 0) return;
    ucred cred{};
    socklen_t len = sizeof cred;
    if (::getsockopt(peer.get(), SOL_SOCKET, SO_PEERCRED, &cred, &len) != 0 ||
        cred.uid != ::geteuid())
      return;
    // One second for each recv, since this runs inside a main loop callback that a silent peer
    // would otherwise hold up.
    timeval timeout{1, 0};
    ::setsockopt(peer.get(), SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
    std::string message;
    char buf[4096];
    for (;;) {
      ssize_t n = ::recv(peer.get(), buf, sizeof buf, 0);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) break;
      message.append(buf, static_cast<std::size_t>(n));
      if (message.size() > kMaxMessage) return;
    }
    // The message: working folder, then each argument, each ended by NUL.
    std::vector<std::string> parts;
    // "/tmp", NUL, "-a", NUL gives the parts "/tmp" and "-a". A tail without its NUL is dropped as
    // incomplete.
    std::size_t at = 0;
    while (at < message.size()) {
      auto end = message.find('\0', at);
      if (end == std::string::npos) break;
      parts.push_back(message.substr(at, end - at));
      at = end + 1;
    }
    if (parts.empty()) return;
    const std::string cwd = parts.front();
    parts.erase(parts.begin());
    (void)send_all(peer.get(), "ok");
    if (on_second) on_second(parts, cwd);
  }
};

SingleInstance::~SingleInstance() = default;

void SingleInstance::release() {
  if (state_) state_->stop();
}

// Three outcomes: an instance when this process is the first, a null pointer in a successful
// result when the call was handed over, or an error. On an early return the State destructor
// undoes what was set up so far.
Result<std::unique_ptr<SingleInstance>> SingleInstance::acquire(
    const std::filesystem::path& socket_path, const std::vector<std::string>& args,
    SecondInstanceHandler on_second) {
  if (auto dir = ensure_private_dir(socket_path.parent_path()); !dir) return dir.error();
  sockaddr_un addr{};
  if (!fill_address(socket_path, addr))
    return fail("the instance socket path is too long: " + socket_path.string());

  auto state = std::make_unique<State>();
  state->socket_path = socket_path;
  state->on_second = std::move(on_second);
  const auto lock_path = socket_path.string() + ".lock";
  // Never through a link, never waiting on a named pipe.
  auto lock = platform::file_ops().open_keep(lock_path, 0600);
  if (!lock) return fail("could not open " + lock_path + ": " + lock.message());
  state->lock = std::move(lock.value());

  // The kernel frees the lock when its holder dies, so a lock file left on disk blocks nobody.
  if (::flock(state->lock.get(), LOCK_EX | LOCK_NB) != 0) {
    // Another launcher runs: hand over. It may still be starting, so retry.
    std::string message = current_dir();
    // Added as a character: the string literal "\0" would count as empty and add nothing.
    message += '\0';
    for (const auto& a : args) {
      message += a;
      message += '\0';
    }
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    for (;;) {
      // A new socket for each try, as one whose connect failed cannot be relied on for another.
      platform::UniqueFd client(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));
      if (client.get() >= 0 &&
          ::connect(client.get(), reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0) {
        if (auto sent = send_all(client.get(), message); !sent) return sent.error();
        ::shutdown(client.get(), SHUT_WR);
        char ack[2];
        // Waits for the connection to close, which accept_one does on return, after its handler
        // has run. The bytes themselves are not examined.
        while (::recv(client.get(), ack, sizeof ack, 0) > 0) {
        }
        return std::unique_ptr<SingleInstance>();
      }
      if (std::chrono::steady_clock::now() > deadline)
        return fail(os_error("could not reach the running launcher"));
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
  }

  ::unlink(socket_path.c_str());  // left over by a launcher that ended abruptly
  state->listener =
      platform::UniqueFd(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
  if (state->listener.get() < 0) return fail(os_error("could not create the instance socket"));
  if (::bind(state->listener.get(), reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 ||
      ::listen(state->listener.get(), 8) != 0) {
    return fail(os_error("could not listen on " + socket_path.string()));
  }
  ::chmod(socket_path.c_str(), 0600);
  // GLib keeps this raw pointer. Moving the unique_ptr below does not move the State, and stop()
  // removes the source before the State goes.
  state->source = g_unix_fd_add(state->listener.get(), G_IO_IN, &State::on_connection, state.get());

  std::unique_ptr<SingleInstance> instance(new SingleInstance());
  instance->state_ = std::move(state);
  return instance;
}

std::filesystem::path default_instance_socket() {
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  if (runtime != nullptr && *runtime != '\0') {
    return std::filesystem::path(runtime) / "com.zolvex.larkspin" / "instance.sock";
  }
  // The temporary folder is shared between users, so the user id keeps their sockets apart: user
  // 1000 gets a folder ending in "-1000".
  return std::filesystem::temp_directory_path() /
         ("com.zolvex.larkspin-" + std::to_string(::geteuid())) / "instance.sock";
}

}  // namespace zl::shell
