#include "install_manager/download_file.hpp"

#include <cerrno>
#include <limits>
#include <system_error>
#include <utility>

#include "platform/os_error.hpp"

namespace zl::install {
namespace {

Error last_error() { return platform::os_failure(errno != 0 ? errno : EIO); }

Error error_of(const std::error_code& code) { return platform::os_failure(code.value()); }

Result<std::FILE*> open_unbuffered(const std::filesystem::path& path, const char* mode) {
  errno = 0;
  std::FILE* file = std::fopen(path.c_str(), mode);
  if (file == nullptr) return last_error();
  std::setvbuf(file, nullptr, _IONBF, 0);
  return file;
}

}  // namespace

Result<DownloadFile> DownloadFile::create_truncated(const std::filesystem::path& path) {
  auto file = open_unbuffered(path, "wb");
  if (!file) return file.error();
  return DownloadFile(*file);
}

Result<DownloadFile> DownloadFile::open_existing(const std::filesystem::path& path) {
  auto file = open_unbuffered(path, "r+b");
  if (!file) return file.error();
  return DownloadFile(*file);
}

DownloadFile::DownloadFile(DownloadFile&& other) noexcept
    : file_(std::exchange(other.file_, nullptr)) {}

DownloadFile& DownloadFile::operator=(DownloadFile&& other) noexcept {
  if (this != &other) {
    if (file_ != nullptr) std::fclose(file_);
    file_ = std::exchange(other.file_, nullptr);
  }
  return *this;
}

DownloadFile::~DownloadFile() {
  if (file_ != nullptr) std::fclose(file_);
}

Status DownloadFile::seek(std::uint64_t offset) {
  if (offset > static_cast<std::uint64_t>(std::numeric_limits<long>::max()))
    return platform::os_failure(EINVAL);
  errno = 0;
  if (std::fseek(file_, static_cast<long>(offset), SEEK_SET) != 0) return last_error();
  return {};
}

Status DownloadFile::write_all(std::string_view bytes) {
  while (!bytes.empty()) {
    errno = 0;
    const size_t written = std::fwrite(bytes.data(), 1, bytes.size(), file_);
    if (written == 0) {
      if (errno == EINTR) {
        std::clearerr(file_);
        continue;
      }
      return last_error();
    }
    bytes.remove_prefix(written);
  }
  return {};
}

Status DownloadFile::close() {
  std::FILE* file = std::exchange(file_, nullptr);
  errno = 0;
  if (file != nullptr && std::fclose(file) != 0) return last_error();
  return {};
}

Status create_keeping_content(const std::filesystem::path& path) {
  auto file = open_unbuffered(path, "ab");
  if (!file) return file.error();
  std::fclose(*file);
  return {};
}

std::uint64_t file_length_or_zero(const std::filesystem::path& path) {
  std::error_code code;
  const auto length = std::filesystem::file_size(path, code);
  return code ? 0 : static_cast<std::uint64_t>(length);
}

Status reset_to_zeros(const std::filesystem::path& path, std::uint64_t length) {
  std::error_code code;
  std::filesystem::resize_file(path, 0, code);
  if (code) return error_of(code);
  std::filesystem::resize_file(path, length, code);
  if (code) return error_of(code);
  return {};
}

}  // namespace zl::install
