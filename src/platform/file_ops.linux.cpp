#include "platform/file_ops.hpp"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

#include "platform/os_error.hpp"
#include "platform/seam.hpp"

namespace zl::platform {
namespace {

namespace fs = std::filesystem;

Status from_error_code(const std::error_code& error) {
  if (!error) return {};
  return os_failure(error.value());
}

class LinuxFileOps final : public FileOps {
 public:
  Status move(const fs::path& from, const fs::path& to, bool replace_existing) override {
    if (replace_existing) {
      if (rename(from.c_str(), to.c_str()) != 0) return os_failure(errno);
      return {};
    }
    if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return {};
    if (errno != EINVAL && errno != ENOSYS) return os_failure(errno);
    // File systems without RENAME_NOREPLACE: test first (not atomic, but the
    // best such a file system allows).
    struct stat existing;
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
    if (unlink(path.c_str()) != 0) return os_failure(errno);
    return {};
  }

  Status remove_tree(const fs::path& path) override {
    struct stat info;
    if (lstat(path.c_str(), &info) != 0) return os_failure(errno);
    if (!S_ISDIR(info.st_mode)) return os_failure(ENOTDIR);
    std::error_code error;
    fs::remove_all(path, error);
    return from_error_code(error);
  }

  Status open_existing_for_write(const fs::path& path) override {
    const int fd = retry_on_eintr([&] { return open(path.c_str(), O_WRONLY | O_CLOEXEC); });
    if (fd < 0) return os_failure(errno);
    close(fd);
    return {};
  }
};

}  // namespace

FileOps& linux_file_ops() {
  static LinuxFileOps linux_ops;
  return linux_ops;
}

FileOps& file_ops() { return detail::Seam<FileOps>::current(linux_file_ops()); }

}  // namespace zl::platform
