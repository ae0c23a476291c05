/*
 * Builds a program image in an anonymous memory file through one owned descriptor. The order is
 * create, write_all as often as needed, then seal; reading works before and after sealing. System
 * call failures come back as errors built from errno, except in sealed, which answers false.
 */
#include "platform/sealed_image.hpp"

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <string>

#include "platform/os_error.hpp"

namespace zl::platform {
namespace {

constexpr int kAllSeals = F_SEAL_WRITE | F_SEAL_SHRINK | F_SEAL_GROW | F_SEAL_SEAL;

#ifndef MFD_EXEC
#define MFD_EXEC 0x0010U
#endif

// A sealable memory file that may be run. Kernels that know MFD_EXEC
// (6.3 on) may make memory files non-executable unless it is asked for;
// older kernels refuse the unknown flag, and their memory files are
// executable anyway.
int make_memfd(const std::string& name) {
  const unsigned flags = MFD_CLOEXEC | MFD_ALLOW_SEALING;
  const int fd = memfd_create(name.c_str(), flags | MFD_EXEC);
  if (fd >= 0 || errno != EINVAL) return fd;
  return memfd_create(name.c_str(), flags);
}

}  // namespace

Result<std::unique_ptr<SealedImage>> SealedImage::create(std::string_view name) {
  const int fd = make_memfd(std::string(name));
  if (fd < 0) return os_failure(errno);
  // The constructor is private, so make_unique could not call it.
  return std::unique_ptr<SealedImage>(new SealedImage(UniqueFd(fd)));
}

Status SealedImage::write_all(std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n =
        retry_on_eintr([&] { return ::write(fd_.get(), bytes.data(), bytes.size()); });
    if (n < 0) return os_failure(errno);
    // A write may take fewer bytes than offered; dropping only those taken lets the loop continue
    // with the rest.
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return {};
}

Status SealedImage::seal() {
  if (::fcntl(fd_.get(), F_ADD_SEALS, kAllSeals) != 0) return os_failure(errno);
  return {};
}

bool SealedImage::sealed() const {
  const int seals = ::fcntl(fd_.get(), F_GET_SEALS);
  // The sign test matters: a failed call gives -1, whose bits are all set and would pass the mask
  // test alone.
  return seals >= 0 && (seals & kAllSeals) == kAllSeals;
}

Status SealedImage::read(const std::function<void(std::string_view)>& visit) const {
  std::array<char, 64 * 1024> buffer{};
  off_t offset = 0;
  for (;;) {
    // Reading at an explicit offset leaves the descriptor's own position alone, so each read
    // starts at byte 0 and a later write_all still appends.
    const ssize_t n =
        retry_on_eintr([&] { return ::pread(fd_.get(), buffer.data(), buffer.size(), offset); });
    if (n < 0) return os_failure(errno);
    if (n == 0) return {};
    visit(std::string_view(buffer.data(), static_cast<std::size_t>(n)));
    offset += n;
  }
}

Result<std::string> SealedImage::read_all() const {
  std::string bytes;
  if (auto done = read([&](std::string_view chunk) { bytes.append(chunk); }); !done) {
    return done.error();
  }
  return bytes;
}

}  // namespace zl::platform
