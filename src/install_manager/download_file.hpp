#pragma once
// The destination file of a download, written without a user-space buffer so
// that every chunk is on disk (in the page cache) once write_all returns: a
// position saved afterwards never counts bytes that were not yet written.
// Error texts are the system's: "<message> (os error N)".

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string_view>

#include "model/result.hpp"

namespace zl::install {

class DownloadFile {
 public:
  // Creates the file, or truncates it to length 0.
  [[nodiscard]] static Result<DownloadFile> create_truncated(const std::filesystem::path& path);
  // Opens an existing file for writing; neither creates nor truncates it.
  [[nodiscard]] static Result<DownloadFile> open_existing(const std::filesystem::path& path);

  DownloadFile(DownloadFile&& other) noexcept;
  DownloadFile& operator=(DownloadFile&& other) noexcept;
  DownloadFile(const DownloadFile&) = delete;
  DownloadFile& operator=(const DownloadFile&) = delete;
  ~DownloadFile();

  [[nodiscard]] Status seek(std::uint64_t offset);
  // Writes all of the bytes at the current position.
  [[nodiscard]] Status write_all(std::string_view bytes);
  [[nodiscard]] Status close();

 private:
  explicit DownloadFile(std::FILE* file) : file_(file) {}
  std::FILE* file_ = nullptr;
};

// Creates the file when it is missing and leaves an existing one unchanged.
[[nodiscard]] Status create_keeping_content(const std::filesystem::path& path);

// The file's length, or 0 when it cannot be read.
std::uint64_t file_length_or_zero(const std::filesystem::path& path);

// Sets the file's length to 0 and then to `length`, so it holds that many
// zero bytes.
[[nodiscard]] Status reset_to_zeros(const std::filesystem::path& path, std::uint64_t length);

}  // namespace zl::install
