#include "install_manager/write_probe.hpp"

#include <cerrno>

#include "platform/file_ops.hpp"
#include "platform/os_error.hpp"

namespace zl::install {

Status probe_write(const std::filesystem::path& folder) {
  auto& files = platform::file_ops();
  const std::filesystem::path probe = folder / kWriteProbeName;
  // A leftover, a link or a pipe is ours to replace; what cannot be removed
  // (a folder) answers why.
  if (Status removed = files.remove_file(probe);
      !removed && removed.error().os_code != platform::os_failure(ENOENT).os_code) {
    return removed;
  }
  auto file = files.create_new(probe, 0600);
  if (!file) return file.error();
  Status written = files.write_all(*file, "ok");
  Status closed = file->close();
  (void)files.remove_file(probe);
  if (!written) return written;
  return closed;
}

}  // namespace zl::install
