/*
 * Implements the file operations with Linux system calls, and with std::filesystem for copies, new
 * folders and whole trees. Methods that return a Status or Result turn the errno of a failed call
 * into the error. Methods that hand out a descriptor of an existing file go through open_regular,
 * which refuses anything but a regular file; reads, writes, length and mode changes then work on
 * that descriptor. file_ops picks the instance through the seam, and read_regular_file is built on
 * top of it.
 */
#include "platform/file_ops.hpp"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <limits>
#include <string>
#include <system_error>

#include "platform/os_error.hpp"
#include "platform/seam.hpp"

namespace zl::platform {
namespace {

namespace fs = std::filesystem;

// Passes on only the number and drops the category, which works because std::filesystem reports
// errno values on Linux.
Status from_error_code(const std::error_code& error) {
  if (!error) return {};
  return os_failure(error.value());
}

FileType type_of(mode_t mode) {
  if (S_ISREG(mode)) return FileType::regular;
  if (S_ISDIR(mode)) return FileType::directory;
  if (S_ISLNK(mode)) return FileType::symlink;
  return FileType::other;
}

// Opens without blocking (a named pipe or a device never holds the caller),
// then keeps only a regular file; the descriptor is made blocking again.
Result<UniqueFd> open_regular(const fs::path& path, int flags, unsigned mode) {
  // With O_NONBLOCK, opening a named pipe for writing fails at once with ENXIO when it has no
  // reader, instead of waiting for one.
  UniqueFd file(retry_on_eintr([&] {
    return ::open(path.c_str(), flags | O_NONBLOCK | O_CLOEXEC, static_cast<mode_t>(mode));
  }));
  if (!file) return os_failure(errno);
  struct stat info {};
  // Asks the descriptor, not the path, so the file examined is the one opened even if the path is
  // renamed meanwhile.
  if (fstat(file.get(), &info) != 0) return os_failure(errno);
  // A directory opens without error for reading, so it has to be turned away here.
  if (S_ISDIR(info.st_mode)) return os_failure(EISDIR);
  if (!S_ISREG(info.st_mode)) return os_failure(EINVAL);
  const int status_flags = fcntl(file.get(), F_GETFL);
  // Clears this one bit and keeps the rest, so the O_APPEND that open_append asks for survives.
  if (status_flags < 0 || fcntl(file.get(), F_SETFL, status_flags & ~O_NONBLOCK) != 0) {
    return os_failure(errno);
  }
  return file;
}

// Tells process folders in /proc from the others: "1234" passes, "self" does not. The empty test
// is needed because all_of is true for no characters.
bool all_digits(const std::string& text) {
  return !text.empty() &&
         std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Device and inode together identify a file, so another hard link to it matches too. stat follows
// the /proc link to the open file itself; a link that cannot be followed counts as no match.
bool same_file(const fs::path& link, const struct stat& wanted) {
  struct stat target {};
  return ::stat(link.c_str(), &target) == 0 && target.st_dev == wanted.st_dev &&
         target.st_ino == wanted.st_ino;
}

// Has no fields: the path or descriptor passed in carries all state, so one instance serves every
// caller.
class LinuxFileOps final : public FileOps {
 public:
  Status move(const fs::path& from, const fs::path& to, bool replace_existing) override {
    if (replace_existing) {
      // rename replaces the target in one step. Across file systems it fails with EXDEV; there is
      // no fallback to copying.
      if (rename(from.c_str(), to.c_str()) != 0) return os_failure(errno);
      return {};
    }
    if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return {};
    // Only these two can mean that the flag or the call is not supported. EINVAL has other causes,
    // such as moving a folder into itself, but the plain rename below then reports them again.
    if (errno != EINVAL && errno != ENOSYS) return os_failure(errno);
    // File systems without RENAME_NOREPLACE: test first (not atomic, but the
    // best such a file system allows).
    struct stat existing;
    // lstat also sees a dangling link at the target, which stat would report as missing and rename
    // would replace.
    if (lstat(to.c_str(), &existing) == 0) return os_failure(EEXIST);
    if (rename(from.c_str(), to.c_str()) != 0) return os_failure(errno);
    return {};
  }

  Status copy_file(const fs::path& from, const fs::path& to) override {
    std::error_code error;
    fs::copy_file(from, to, fs::copy_options::overwrite_existing, error);
    return from_error_code(error);
  }

  Status remove_file(const fs::path& path) override {
    // Removes a symbolic link itself, never its target; a directory is refused.
    if (unlink(path.c_str()) != 0) return os_failure(errno);
    return {};
  }

  Status remove_tree(const fs::path& path) override {
    struct stat info;
    // lstat keeps a link to a directory from passing as a directory: it gets ENOTDIR. A missing
    // path is an error here, unlike in remove_entry.
    if (lstat(path.c_str(), &info) != 0) return os_failure(errno);
    if (!S_ISDIR(info.st_mode)) return os_failure(ENOTDIR);
    std::error_code error;
    fs::remove_all(path, error);
    return from_error_code(error);
  }

  Status remove_entry(const fs::path& path) override {
    std::error_code error;
    // Takes a file, a link or a whole folder; a path that does not exist counts as success.
    fs::remove_all(path, error);
    return from_error_code(error);
  }

  Status make_folders(const fs::path& path) override {
    std::error_code error;
    // Folders that already exist are no error, so the call can be repeated.
    fs::create_directories(path, error);
    return from_error_code(error);
  }

  Status copy_link(const fs::path& from, const fs::path& to) override {
    std::error_code error;
    // Copies the link's text, not what it points to, so a relative link resolves from its new
    // place.
    fs::copy_symlink(from, to, error);
    return from_error_code(error);
  }

  Status set_path_mode(const fs::path& path, unsigned mode) override {
    if (::chmod(path.c_str(), static_cast<mode_t>(mode)) != 0) return os_failure(errno);
    return {};
  }

  Status open_existing_for_write(const fs::path& path) override {
    // Only a probe: without O_CREAT and O_TRUNC nothing is created or emptied, and the descriptor
    // is closed at once. A program that is running fails with ETXTBSY.
    const int fd = retry_on_eintr([&] { return open(path.c_str(), O_WRONLY | O_CLOEXEC); });
    if (fd < 0) return os_failure(errno);
    close(fd);
    return {};
  }

  // Scans /proc/<pid>/exe and /proc/<pid>/fd/* of every other process.
  bool open_in_other_process(const fs::path& path) override {
    struct stat wanted {};
    if (::stat(path.c_str(), &wanted) != 0) return false;
    const std::string own_pid = std::to_string(::getpid());
    std::error_code error;
    for (fs::directory_iterator process("/proc", error), end; !error && process != end;
         process.increment(error)) {
      const std::string pid = process->path().filename().string();
      if (!all_digits(pid) || pid == own_pid) continue;
      if (same_file(process->path() / "exe", wanted)) return true;
      // Kept apart from the outer error, so a process that has ended or whose folder may not be
      // read is passed over without ending the scan.
      std::error_code fd_error;
      for (fs::directory_iterator fd(process->path() / "fd", fd_error), fd_end;
           !fd_error && fd != fd_end; fd.increment(fd_error)) {
        if (same_file(fd->path(), wanted)) return true;
      }
    }
    return false;
  }

  Result<FileStatus> status(const fs::path& path) override {
    struct stat info {};
    // Follows links, so the answer describes the target, and a dangling link fails with ENOENT.
    if (::stat(path.c_str(), &info) != 0) return os_failure(errno);
    // The mask drops the type bits and keeps the permissions with setuid, setgid and sticky:
    // 0100644 becomes 0644.
    return FileStatus{type_of(info.st_mode), static_cast<std::uint64_t>(info.st_size),
                      static_cast<unsigned>(info.st_mode & 07777)};
  }

  Result<UniqueFd> open_read(const fs::path& path) override {
    return open_regular(path, O_RDONLY, 0);
  }

  Result<UniqueFd> open_write(const fs::path& path, unsigned mode) override {
    // Tries to create the file first; O_EXCL makes sure that a descriptor returned from here
    // belongs to a new, empty regular file.
    UniqueFd created(retry_on_eintr([&] {
      return ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                    static_cast<mode_t>(mode));
    }));
    if (created) return created;
    if (errno != EEXIST) return os_failure(errno);
    // Something has the name already: open and empty it. O_CREAT stays in case it vanished in
    // between, and O_NOFOLLOW makes a link fail with ELOOP. An existing file keeps its own mode.
    return open_regular(path, O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW, mode);
  }

  // A new log is the user's alone: the launcher's logs may name private things.
  Result<UniqueFd> open_append(const fs::path& path) override {
    return open_regular(path, O_WRONLY | O_CREAT | O_APPEND | O_NOFOLLOW, 0600);
  }

  Result<UniqueFd> open_keep(const fs::path& path, unsigned mode) override {
    // No O_TRUNC: existing contents stay, and writing starts at offset 0.
    return open_regular(path, O_WRONLY | O_CREAT | O_NOFOLLOW, mode);
  }

  Result<UniqueFd> create_new(const fs::path& path, unsigned mode) override {
    UniqueFd file(retry_on_eintr([&] {
      // O_EXCL fails with EEXIST for whatever holds the name, even a dangling link.
      return ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                    static_cast<mode_t>(mode));
    }));
    if (!file) return os_failure(errno);
    return file;
  }

  Result<std::size_t> read(const UniqueFd& file, char* buffer, std::size_t size) override {
    // May return fewer bytes than asked for; 0 for a nonzero size means the end of the file.
    const ssize_t got = retry_on_eintr([&] { return ::read(file.get(), buffer, size); });
    if (got < 0) return os_failure(errno);
    return static_cast<std::size_t>(got);
  }

  // Repeats pread until the buffer is full or the file ends, leaving the descriptor's position
  // alone. Reading 10 bytes at offset 4 of a 9-byte file gets 5, then 0, and answers 5.
  Result<std::size_t> read_at(const UniqueFd& file, std::uint64_t offset, char* buffer,
                              std::size_t size) override {
    std::size_t got = 0;
    while (got < size) {
      // off_t is signed: a larger offset would turn negative in the cast.
      if (offset + got > static_cast<std::uint64_t>(std::numeric_limits<off_t>::max())) {
        return os_failure(EFBIG);
      }
      const ssize_t n = retry_on_eintr([&] {
        return ::pread(file.get(), buffer + got, size - got, static_cast<off_t>(offset + got));
      });
      if (n < 0) return os_failure(errno);
      if (n == 0) break;
      got += static_cast<std::size_t>(n);
    }
    return got;
  }

  // Writes at the descriptor's position and goes on after a partial write: if 4 of 10 bytes are
  // taken, the next call gets the other 6. After a failure, earlier parts stay written.
  Status write_all(const UniqueFd& file, std::string_view bytes) override {
    while (!bytes.empty()) {
      const ssize_t wrote =
          retry_on_eintr([&] { return ::write(file.get(), bytes.data(), bytes.size()); });
      if (wrote < 0) return os_failure(errno);
      bytes.remove_prefix(static_cast<std::size_t>(wrote));
    }
    return {};
  }

  Status write_at(const UniqueFd& file, std::uint64_t offset, std::string_view bytes) override {
    while (!bytes.empty()) {
      if (offset > static_cast<std::uint64_t>(std::numeric_limits<off_t>::max())) {
        return os_failure(EFBIG);
      }
      const ssize_t wrote = retry_on_eintr([&] {
        return ::pwrite(file.get(), bytes.data(), bytes.size(), static_cast<off_t>(offset));
      });
      if (wrote < 0) return os_failure(errno);
      // Without progress the loop would repeat the same call, so this ends it as an I/O error.
      if (wrote == 0) return os_failure(EIO);
      bytes.remove_prefix(static_cast<std::size_t>(wrote));
      offset += static_cast<std::uint64_t>(wrote);
    }
    return {};
  }

  // Cuts the file off or extends it with zero bytes; the descriptor's position does not move.
  Status set_length(const UniqueFd& file, std::uint64_t length) override {
    if (length > static_cast<std::uint64_t>(std::numeric_limits<off_t>::max())) {
      return os_failure(EFBIG);
    }
    if (retry_on_eintr([&] { return ::ftruncate(file.get(), static_cast<off_t>(length)); }) != 0) {
      return os_failure(errno);
    }
    return {};
  }

  Status set_mode(const UniqueFd& file, unsigned mode) override {
    // fchmod ignores the umask, unlike the mode given to open, so the file gets exactly these
    // bits.
    if (retry_on_eintr([&] { return ::fchmod(file.get(), static_cast<mode_t>(mode)); }) != 0) {
      return os_failure(errno);
    }
    return {};
  }

  Status sync(const UniqueFd& file) override {
    if (retry_on_eintr([&] { return ::fsync(file.get()); }) != 0) return os_failure(errno);
    return {};
  }

  // Allocates disk blocks ahead, so that a lack of space shows now and not in a later write. The
  // file must exist, since O_CREAT is not given. It grows to `length` if shorter and is never cut;
  // its bytes stay.
  Status reserve(const fs::path& path, std::uint64_t length) override {
    if (length > static_cast<std::uint64_t>(std::numeric_limits<off_t>::max())) {
      return os_failure(EFBIG);
    }
    auto file = open_regular(path, O_WRONLY | O_NOFOLLOW, 0);
    if (!file) return file.error();
    // fallocate rejects a length of 0 with EINVAL; here it succeeds once the file has been opened.
    if (length == 0) return {};
    if (retry_on_eintr(
            [&] { return ::fallocate(file->get(), 0, 0, static_cast<off_t>(length)); }) != 0) {
      return os_failure(errno);
    }
    return file->close();
  }
};

}  // namespace

FileOps& linux_file_ops() {
  static LinuxFileOps linux_ops;
  return linux_ops;
}

// Asks the seam on every call instead of keeping the answer, with the Linux instance passed in.
FileOps& file_ops() { return detail::Seam<FileOps>::current(linux_file_ops()); }

// An empty file gives an empty string; nullopt means that opening or reading failed, and bytes
// read before the failure are dropped.
std::optional<std::string> read_regular_file(const fs::path& path) {
  auto& files = file_ops();
  auto file = files.open_read(path);
  if (!file) return std::nullopt;
  std::string bytes;
  char buffer[16 * 1024];
  for (;;) {
    // Reads until a read returns 0 instead of asking for the size first, so a file that grows
    // meanwhile is still read to its end.
    auto got = files.read(*file, buffer, sizeof buffer);
    if (!got) return std::nullopt;
    if (*got == 0) return bytes;
    bytes.append(buffer, *got);
  }
}

}  // namespace zl::platform
