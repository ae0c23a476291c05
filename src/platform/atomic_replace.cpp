/*
 * Replaces a file's content by writing the bytes to a temporary name and then moving that file
 * over the target. The target is not touched until the new file is written and closed, and the
 * returned failure names the step that stopped.
 */
#include "platform/atomic_replace.hpp"

#include "platform/file_ops.hpp"
#include "platform/os_error.hpp"

namespace zl::platform {
namespace {

// Removes whatever is at the path; nothing there is fine.
Status clear_name(const std::filesystem::path& path) {
  auto& files = file_ops();
  auto removed = files.remove_file(path);
  if (removed || removed.error().os_code == win32::kFileNotFound ||
      removed.error().os_code == win32::kPathNotFound) {
    return {};
  }
  // A folder: removed with what it holds (links inside are never followed).
  if (auto status = files.status(path); status && status->type == FileType::directory) {
    return files.remove_tree(path);
  }
  // Neither missing nor a folder: the error of the first removal is the one reported.
  return removed;
}

Status write_new_file(const std::filesystem::path& temporary, std::string_view bytes, bool flush,
                      unsigned mode) {
  auto& files = file_ops();
  if (auto cleared = clear_name(temporary); !cleared) return cleared;
  auto file = files.create_new(temporary, mode);
  if (!file) return file.error();
  if (auto written = files.write_all(*file, bytes); !written) return written;
  // The sync needs the open file and must come before the rename that puts it in place.
  if (flush) {
    if (auto synced = files.sync(*file); !synced) return synced;
  }
  // A failed close counts as a failed write and so prevents the rename.
  return file->close();
}

}  // namespace

std::optional<ReplaceFailure> replace_file_atomically(const std::filesystem::path& path,
                                                      const std::filesystem::path& temporary,
                                                      std::string_view bytes, bool flush,
                                                      unsigned mode) {
  auto& files = file_ops();
  if (auto written = write_new_file(temporary, bytes, flush, mode); !written) {
    (void)files.remove_file(temporary);
    // The cleanup's own result is dropped, so the caller sees the write error.
    return ReplaceFailure{ReplaceStep::write, written.error()};
  }
  if (auto renamed = files.move(temporary, path, true); !renamed) {
    return ReplaceFailure{ReplaceStep::rename, renamed.error()};
  }
  return std::nullopt;
}

}  // namespace zl::platform
