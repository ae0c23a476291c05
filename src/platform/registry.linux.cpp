#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>

#include "platform/atomic_replace.hpp"
#include "platform/file_ops.hpp"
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

// The same, for an Error of the file operations (its os_code is the
// Win32-style code of the errno).
long code_of(const Error& error) {
  if (error.os_code == os_failure(ENOTDIR).os_code) return win32::kFileNotFound;
  return error.os_code;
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
  auto& files = file_ops();
  auto fd = files.open_read(file);  // never blocks on a named pipe
  if (!fd) return code_of(fd.error());

  std::vector<std::uint8_t> bytes;
  char buffer[4096];
  for (;;) {
    auto n = files.read(*fd, buffer, sizeof buffer);
    if (!n) return code_of(n.error());
    if (*n == 0) break;
    bytes.insert(bytes.end(), buffer, buffer + *n);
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

  // Whole or not at all: the one atomic replace, flushed before the rename.
  // The temporary name is this writer's own, so writers of one value never
  // share a temporary file.
  const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  if (auto failed = replace_file_atomically(target, temporary, text, true, 0600)) {
    if (failed->step == ReplaceStep::rename) (void)file_ops().remove_file(temporary);
    return code_of(failed->error);
  }
  return win32::kSuccess;
}

RegistryStore& registry() {
  static FileRegistryStore file_store;
  return detail::Seam<RegistryStore>::current(file_store);
}

}  // namespace zl::platform
