#pragma once
// Whole-file reads and replacements for the launcher's small files. Errors are
// the system error text "<message> (os error N)".

#include <filesystem>
#include <string>
#include <string_view>

#include "model/result.hpp"

namespace zl::core {

inline constexpr std::string_view kNotUtf8Message = "stream did not contain valid UTF-8";

// The file's bytes. Never blocks on a named pipe or device: anything but a
// regular file is refused as unreadable.
Result<std::string> read_file_bytes(const std::filesystem::path& path);

// The file's text; bytes that are not UTF-8 fail with kNotUtf8Message.
Result<std::string> read_utf8_file(const std::filesystem::path& path);

// Writes the bytes to "<name>.tmp" beside the file, then renames it over the
// file, so a crash never leaves a torn file (platform/atomic_replace.hpp:
// whatever is at the temporary name is removed and the temporary file made
// anew, never through a link). With `flush_to_disk` the bytes reach the disk
// before the rename. The temporary file is removed again on a failure.
Status replace_file_bytes(const std::filesystem::path& path, std::string_view bytes,
                          bool flush_to_disk = false);

// "<message> (os error N)" for an error of std::filesystem.
std::string system_error_text(const std::error_code& ec);

}  // namespace zl::core
