#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>

#include "platform/file_registry.hpp"
#include "platform/known_folders.hpp"
#include "platform/os_error.hpp"
#include "platform/seam.hpp"

namespace zl::platform {
namespace {

namespace fs = std::filesystem;

constexpr char kValueSuffix[] = ".val";

// A key or value name as one file-name component: letters (already
// lower-cased), digits, "-" and "_" stay, every other byte becomes %XX. So
// no component holds a "." (no "..", no clash with the ".val" suffix or the
// temporary files) or a "/".
std::string encode(const std::string& name) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string encoded;
  for (unsigned char c : name) {
    const bool plain = (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
    if (plain) {
      encoded.push_back(static_cast<char>(c));
    } else {
      encoded.push_back('%');
      encoded.push_back(kHex[c >> 4]);
      encoded.push_back(kHex[c & 0xF]);
    }
  }
  return encoded;
}

long code_of(int errno_value) {
  // A path component that is missing or not a folder means the key is missing.
  if (errno_value == ENOTDIR) return win32::kFileNotFound;
  return win32_code_from_errno(errno_value);
}

class Fd {
 public:
  explicit Fd(int fd) : fd_(fd) {}
  ~Fd() {
    if (fd_ >= 0) close(fd_);
  }
  Fd(const Fd&) = delete;
  Fd& operator=(const Fd&) = delete;
  int get() const { return fd_; }
  int release() {
    const int fd = fd_;
    fd_ = -1;
    return fd;
  }

 private:
  int fd_;
};

bool write_all(int fd, const std::uint8_t* bytes, std::size_t size) {
  while (size > 0) {
    const ssize_t n = retry_on_eintr([&] { return ::write(fd, bytes, size); });
    if (n < 0) return false;
    bytes += n;
    size -= static_cast<std::size_t>(n);
  }
  return true;
}

}  // namespace

FileRegistryStore::FileRegistryStore(std::filesystem::path root) : root_(std::move(root)) {}

std::filesystem::path FileRegistryStore::root() const {
  if (!root_.empty()) return root_;
  const fs::path config = user_config();
  if (config.empty()) return {};
  return config / "zolvex-larkspin" / "registry";
}

std::filesystem::path FileRegistryStore::key_folder(const KeyPath& key) const {
  fs::path folder = root();
  if (folder.empty()) return {};
  for (const std::string& component : key) folder /= encode(component);
  return folder;
}

long FileRegistryStore::read_value(const KeyPath& key, const std::string& name, RegValue* value) {
  const fs::path folder = key_folder(key);
  if (folder.empty()) return win32::kFileNotFound;
  const fs::path file = folder / (encode(name) + kValueSuffix);
  Fd fd(retry_on_eintr([&] { return open(file.c_str(), O_RDONLY | O_CLOEXEC); }));
  if (fd.get() < 0) return code_of(errno);

  std::vector<std::uint8_t> bytes;
  std::uint8_t buffer[4096];
  for (;;) {
    const ssize_t n = retry_on_eintr([&] { return ::read(fd.get(), buffer, sizeof buffer); });
    if (n < 0) return code_of(errno);
    if (n == 0) break;
    bytes.insert(bytes.end(), buffer, buffer + n);
  }
  if (bytes.size() < 4) return win32::kBadDb;
  const std::uint32_t type =
      static_cast<std::uint32_t>(bytes[0]) | static_cast<std::uint32_t>(bytes[1]) << 8 |
      static_cast<std::uint32_t>(bytes[2]) << 16 | static_cast<std::uint32_t>(bytes[3]) << 24;
  value->type = static_cast<RegType>(type);
  value->data.assign(bytes.begin() + 4, bytes.end());
  return win32::kSuccess;
}

long FileRegistryStore::make_key(const KeyPath& key) {
  const fs::path folder = key_folder(key);
  if (folder.empty()) return win32::kPathNotFound;
  std::error_code error;
  fs::create_directories(folder, error);
  if (error) return code_of(error.value());
  if (!fs::is_directory(folder, error)) return win32::kAccessDenied;
  return win32::kSuccess;
}

long FileRegistryStore::write_value(const KeyPath& key, const std::string& name,
                                    const RegValue& value) {
  const fs::path folder = key_folder(key);
  if (folder.empty()) return win32::kPathNotFound;
  static std::atomic<unsigned long> counter{0};
  const std::string file_name = encode(name) + kValueSuffix;
  const fs::path target = folder / file_name;
  const fs::path temporary = folder / (file_name + ".tmp." + std::to_string(getpid()) + "." +
                                       std::to_string(counter.fetch_add(1)));

  std::vector<std::uint8_t> bytes;
  const auto type = static_cast<std::uint32_t>(value.type);
  for (int shift = 0; shift < 32; shift += 8)
    bytes.push_back(static_cast<std::uint8_t>(type >> shift));
  bytes.insert(bytes.end(), value.data.begin(), value.data.end());

  // Whole or not at all: the new content goes to a temporary file that is
  // flushed and then renamed over the old value.
  Fd fd(retry_on_eintr(
      [&] { return open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600); }));
  if (fd.get() < 0) return code_of(errno);
  bool written = write_all(fd.get(), bytes.data(), bytes.size()) && fsync(fd.get()) == 0;
  int error = written ? 0 : errno;
  if (close(fd.release()) != 0 && written) {
    written = false;
    error = errno;
  }
  if (written && rename(temporary.c_str(), target.c_str()) != 0) {
    written = false;
    error = errno;
  }
  if (!written) {
    unlink(temporary.c_str());
    return code_of(error);
  }
  return win32::kSuccess;
}

RegistryStore& registry() {
  static FileRegistryStore file_store;
  return detail::Seam<RegistryStore>::current(file_store);
}

}  // namespace zl::platform
