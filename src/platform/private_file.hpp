#pragma once
// A file that no other program put in place: created in a folder made fresh
// for it (mkdtemp, mode 0700, an unpredictable name) with O_CREAT | O_EXCL |
// O_NOFOLLOW, so what is written there is what the file holds when it is
// closed. Used to start a program from a copy of checked bytes.

#include <filesystem>
#include <string_view>

#include "model/result.hpp"

namespace zl::platform {

class PrivateFile {
 public:
  // Makes the folder "<parent>/<prefix>XXXXXX" and in it the empty file
  // `name` with mode 0700 (the owner may run it). Errors: the system's text
  // "<message> (os error N)".
  [[nodiscard]] static Result<PrivateFile> create(const std::filesystem::path& parent,
                                                  std::string_view prefix, std::string_view name);

  PrivateFile(PrivateFile&& other) noexcept;
  PrivateFile& operator=(PrivateFile&& other) noexcept;
  PrivateFile(const PrivateFile&) = delete;
  PrivateFile& operator=(const PrivateFile&) = delete;
  ~PrivateFile();  // closes the file if close() was not called; never throws

  const std::filesystem::path& path() const { return path_; }

  // Appends all of the bytes.
  [[nodiscard]] Status write_all(std::string_view bytes);
  // Flushes the file to disk and closes it; a program can only be started
  // from it once it is closed.
  [[nodiscard]] Status close();

 private:
  PrivateFile(int fd, std::filesystem::path path) : fd_(fd), path_(std::move(path)) {}
  int fd_ = -1;
  std::filesystem::path path_;
};

}  // namespace zl::platform
