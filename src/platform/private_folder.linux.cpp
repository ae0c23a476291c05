#include "platform/private_folder.hpp"

#include <sys/stat.h>

#include <cerrno>
#include <system_error>

#include "platform/os_error.hpp"

namespace zl::platform {

Status make_private_folder(const std::filesystem::path& folder) {
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  if (ec) return os_failure(ec.value());
  // A link in the folder's place is not followed to change another folder.
  struct stat info {};
  if (::lstat(folder.c_str(), &info) != 0) return os_failure(errno);
  if (!S_ISDIR(info.st_mode)) return os_failure(ENOTDIR);
  if ((info.st_mode & 07777) != 0700 && ::chmod(folder.c_str(), 0700) != 0) {
    return os_failure(errno);
  }
  return {};
}

}  // namespace zl::platform
