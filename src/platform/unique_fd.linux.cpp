#include "platform/unique_fd.hpp"

#include <unistd.h>

#include "platform/os_error.hpp"

namespace zl::platform {

void UniqueFd::reset() noexcept {
  if (fd_ >= 0) ::close(std::exchange(fd_, -1));
}

Status UniqueFd::close() noexcept {
  if (fd_ < 0) return {};
  // A close is never retried on EINTR: the descriptor is gone either way.
  if (::close(std::exchange(fd_, -1)) != 0 && errno != EINTR) return os_failure(errno);
  return {};
}

}  // namespace zl::platform
