/*
 * Creates, fills and closes a file in a fresh folder, with one object owning the descriptor. An
 * fd_ of -1 means nothing is open; moving from an object or closing it sets that value, so no
 * descriptor is closed twice.
 */
#include "platform/private_file.hpp"

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "platform/os_error.hpp"

namespace zl::platform {

Result<PrivateFile> PrivateFile::create(const std::filesystem::path& parent,
                                        std::string_view prefix, std::string_view name) {
  // mkdtemp overwrites the six X characters in place, so it needs a writable string.
  std::string folder = (parent / (std::string(prefix) + "XXXXXX")).string();
  if (mkdtemp(folder.data()) == nullptr) return os_failure(errno);
  std::filesystem::path path = std::filesystem::path(folder) / std::string(name);
  const int fd = retry_on_eintr([&] {
    return ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0700);
  });
  if (fd < 0) {
    // Saved first because rmdir may change errno.
    const int error = errno;
    ::rmdir(folder.c_str());
    return os_failure(error);
  }
  return PrivateFile(fd, std::move(path));
}

PrivateFile::PrivateFile(PrivateFile&& other) noexcept
    : fd_(other.fd_), path_(std::move(other.path_)) {
  other.fd_ = -1;
}

PrivateFile& PrivateFile::operator=(PrivateFile&& other) noexcept {
  if (this != &other) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = other.fd_;
    path_ = std::move(other.path_);
    other.fd_ = -1;
  }
  return *this;
}

PrivateFile::~PrivateFile() {
  if (fd_ >= 0) ::close(fd_);
}

Status PrivateFile::write_all(std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written =
        retry_on_eintr([&] { return ::write(fd_, bytes.data(), bytes.size()); });
    if (written < 0) return os_failure(errno);
    // write may take only part of the bytes, so the loop goes on with the rest.
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return {};
}

Status PrivateFile::close() {
  const int fd = fd_;
  // Cleared before any step can fail, so a second close() succeeds without doing anything.
  fd_ = -1;
  if (fd < 0) return {};
  if (retry_on_eintr([&] { return ::fsync(fd); }) != 0) {
    const int error = errno;
    ::close(fd);
    return os_failure(error);
  }
  // Not retried on EINTR, because Linux has released the descriptor by then.
  if (::close(fd) != 0) return os_failure(errno);
  return {};
}

}  // namespace zl::platform
