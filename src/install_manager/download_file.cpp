/*
 * Opens a download's target through the platform's file operations and writes it at given offsets.
 * The two factories differ in whether old content survives; a failed open passes the platform's
 * error on unchanged.
 */
#include "install_manager/download_file.hpp"

#include <utility>

#include "platform/file_ops.hpp"

namespace zl::install {
namespace {

constexpr unsigned kNewFileMode = 0600;  // the user's alone, as every file the launcher keeps

}  // namespace

Result<DownloadFile> DownloadFile::create_truncated(const std::filesystem::path& path) {
  auto file = platform::file_ops().open_write(path, kNewFileMode);
  if (!file) return file.error();
  return DownloadFile(std::move(file.value()));
}

Result<DownloadFile> DownloadFile::open_keeping(const std::filesystem::path& path) {
  auto file = platform::file_ops().open_keep(path, kNewFileMode);
  if (!file) return file.error();
  return DownloadFile(std::move(file.value()));
}

Status DownloadFile::write_at(std::uint64_t offset, std::string_view bytes) const {
  return platform::file_ops().write_at(file_, offset, bytes);
}

Status DownloadFile::reset_to_zeros(std::uint64_t length) const {
  // Shrinking to 0 first drops the old bytes, and growing then yields zeros. Setting `length`
  // alone would keep old content.
  if (Status emptied = platform::file_ops().set_length(file_, 0); !emptied) return emptied;
  return platform::file_ops().set_length(file_, length);
}

Status DownloadFile::close() { return file_.close(); }

// An empty file also answers 0, so a caller cannot tell it from an unreadable one.
std::uint64_t file_length_or_zero(const std::filesystem::path& path) {
  auto status = platform::file_ops().status(path);
  return status ? status->size : 0;
}

}  // namespace zl::install
