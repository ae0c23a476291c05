#pragma once
// The target file of a download, written through the platform's file
// operations at explicit offsets (pwrite, no user-space buffer): every chunk
// is in the page cache once write_at returns, so a position saved afterwards
// never counts bytes that were not yet written, and the segments of one
// download share one open file. It is opened without following a link and
// without waiting on a named pipe; anything but a regular file is refused.
// Error texts are the system's: "<message> (os error N)".

#include <cstdint>
#include <filesystem>
#include <string_view>

#include "model/result.hpp"
#include "platform/unique_fd.hpp"

namespace zl::install {

class DownloadFile {
 public:
  // Creates the file, or truncates it to length 0.
  [[nodiscard]] static Result<DownloadFile> create_truncated(const std::filesystem::path& path);
  // Opens the file, created when missing, its content kept.
  [[nodiscard]] static Result<DownloadFile> open_keeping(const std::filesystem::path& path);

  // Writes all of the bytes at `offset`; safe from several threads at once.
  [[nodiscard]] Status write_at(std::uint64_t offset, std::string_view bytes) const;
  // Sets the length to 0 and then to `length`, so the file holds that many
  // zero bytes.
  [[nodiscard]] Status reset_to_zeros(std::uint64_t length) const;
  [[nodiscard]] Status close();

 private:
  explicit DownloadFile(platform::UniqueFd file) : file_(std::move(file)) {}
  platform::UniqueFd file_;
};

// The file's length, or 0 when it cannot be read.
std::uint64_t file_length_or_zero(const std::filesystem::path& path);

}  // namespace zl::install
