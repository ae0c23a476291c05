#include "core/text_file.hpp"

#include <cerrno>
#include <cstdio>
#include <memory>

#include "core/path_text.hpp"
#include "platform/os_error.hpp"

namespace zl::core {
namespace {

struct FileClose {
  void operator()(std::FILE* file) const noexcept { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, FileClose>;

}  // namespace

Result<std::string> read_file_bytes(const std::filesystem::path& path) {
  errno = 0;
  File file(std::fopen(path.c_str(), "rb"));
  if (!file) return platform::os_failure(errno != 0 ? errno : EIO);
  std::string bytes;
  char buffer[64 * 1024];
  for (;;) {
    const std::size_t n = std::fread(buffer, 1, sizeof buffer, file.get());
    bytes.append(buffer, n);
    if (n < sizeof buffer) break;
  }
  if (std::ferror(file.get())) return platform::os_failure(errno != 0 ? errno : EIO);
  return bytes;
}

Result<std::string> read_utf8_file(const std::filesystem::path& path) {
  auto bytes = read_file_bytes(path);
  if (!bytes.ok()) return bytes.error();
  if (lossy_utf8(*bytes) != *bytes) return fail(std::string(kNotUtf8Message));
  return std::move(bytes).value();
}

Status write_file_bytes(const std::filesystem::path& path, std::string_view bytes) {
  errno = 0;
  File file(std::fopen(path.c_str(), "wb"));
  if (!file) return platform::os_failure(errno != 0 ? errno : EIO);
  if (!bytes.empty() && std::fwrite(bytes.data(), 1, bytes.size(), file.get()) != bytes.size()) {
    return platform::os_failure(errno != 0 ? errno : EIO);
  }
  if (std::fclose(file.release()) != 0) return platform::os_failure(errno != 0 ? errno : EIO);
  return {};
}

Status replace_file_bytes(const std::filesystem::path& path, std::string_view bytes) {
  std::filesystem::path temporary = path;
  temporary += ".tmp";
  if (auto written = write_file_bytes(temporary, bytes); !written.ok()) return written;
  std::error_code ec;
  std::filesystem::rename(temporary, path, ec);
  if (ec) {
    std::error_code ignored;
    std::filesystem::remove(temporary, ignored);
    return platform::os_failure(ec.value());
  }
  return {};
}

std::string system_error_text(const std::error_code& ec) {
  return platform::os_error_text(ec.value());
}

}  // namespace zl::core
