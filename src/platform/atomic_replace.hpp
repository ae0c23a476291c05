#pragma once
// The one way a small file is replaced whole: written under a temporary name
// beside it, then renamed over it, so a crash leaves the old file or the new
// one, never a torn one. Whatever is at the temporary name is removed first
// (a file, a link, a folder), and the temporary file is made with O_CREAT |
// O_EXCL | O_NOFOLLOW: a link planted at that name can never send the write
// elsewhere. All calls go through file_ops(). Safe from any thread.

#include <filesystem>
#include <optional>
#include <string_view>

#include "model/result.hpp"

namespace zl::platform {

// Which step failed: writing the temporary file, or renaming it over the file.
enum class ReplaceStep { write, rename };

struct ReplaceFailure {
  ReplaceStep step;
  Error error;  // the system error text "<message> (os error N)"
};

// Writes `bytes` to `temporary` (flushed to the disk first when `flush`),
// then renames it over `path`; a new file gets the permission bits `mode`
// (less the umask). A failed write removes the temporary file; a
// failed rename leaves it (the next replace clears the name). Nothing on
// success.
std::optional<ReplaceFailure> replace_file_atomically(const std::filesystem::path& path,
                                                      const std::filesystem::path& temporary,
                                                      std::string_view bytes, bool flush = false,
                                                      unsigned mode = 0666);

}  // namespace zl::platform
