/*
 * Reads and replaces whole files through the platform layer and returns failures as values. The
 * text read is the byte read plus a UTF-8 check.
 */
#include "core/text_file.hpp"

#include "core/path_text.hpp"
#include "platform/atomic_replace.hpp"
#include "platform/file_ops.hpp"
#include "platform/os_error.hpp"

namespace zl::core {
namespace {

// What the launcher keeps may be private (records, settings): the user's alone.
constexpr unsigned kPrivateFileMode = 0600;

}  // namespace

Result<std::string> read_file_bytes(const std::filesystem::path& path) {
  auto& files = platform::file_ops();
  auto file = files.open_read(path);  // never blocks on a named pipe or device
  if (!file) return file.error();
  std::string bytes;
  char buffer[64 * 1024];
  // A read may return less than a full buffer; only a count of zero ends the loop.
  for (;;) {
    auto got = files.read(*file, buffer, sizeof buffer);
    if (!got) return got.error();
    if (*got == 0) break;
    bytes.append(buffer, *got);
  }
  return bytes;
}

Result<std::string> read_utf8_file(const std::filesystem::path& path) {
  auto bytes = read_file_bytes(path);
  if (!bytes.ok()) return bytes.error();
  // The lossy conversion leaves valid text unchanged, so any difference means invalid bytes: a
  // lone 0xFF becomes the three bytes EF BF BD. A U+FFFD really stored in the file still passes.
  if (lossy_utf8(*bytes) != *bytes) return fail(std::string(kNotUtf8Message));
  return std::move(bytes).value();
}

Status replace_file_bytes(const std::filesystem::path& path, std::string_view bytes,
                          bool flush_to_disk) {
  std::filesystem::path temporary = path;
  // Appends to the whole name and keeps the extension: "a.json" gives "a.json.tmp".
  temporary += ".tmp";
  if (auto failed = platform::replace_file_atomically(path, temporary, bytes, flush_to_disk,
                                                      kPrivateFileMode)) {
    // The result of the removal is ignored, so the caller gets the error of the rename itself.
    if (failed->step == platform::ReplaceStep::rename)
      (void)platform::file_ops().remove_file(temporary);
    return failed->error;
  }
  return {};
}

std::string system_error_text(const std::error_code& ec) {
  return platform::os_error_text(ec.value());
}

}  // namespace zl::core
