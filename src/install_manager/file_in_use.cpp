/*
 * Tells whether program files are held by a running process, and renames with patience while they
 * are. The folder search tries the top-level programs and libraries one by one before asking the
 * platform about the whole folder.
 */
#include "install_manager/file_in_use.hpp"

#include <algorithm>
#include <chrono>
#include <system_error>

#include "core/path_text.hpp"
#include "platform/clock.hpp"
#include "platform/file_ops.hpp"
#include "platform/folder_in_use.hpp"
#include "platform/os_error.hpp"

namespace zl::install {
namespace {

namespace fs = std::filesystem;

bool has_program_extension(const fs::path& name) {
  std::string extension = name.extension().string();
  // The extension includes its dot, so four characters means three letters.
  if (extension.size() != 4) return false;
  std::transform(extension.begin(), extension.end(), extension.begin(), [](unsigned char c) {
    return static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c);
  });
  return extension == ".exe" || extension == ".dll";
}

}  // namespace

bool file_in_use(const fs::path& file) {
  // The open is only a test. If it succeeds, or fails for a reason other than sharing, the lookup
  // of other processes decides.
  auto opened = platform::file_ops().open_existing_for_write(file);
  if (!opened && platform::is_sharing_violation(opened.error().os_code)) return true;
  return platform::file_ops().open_in_other_process(file);
}

std::optional<std::string> find_locked_binary(const fs::path& folder) {
  std::error_code error;
  // With the error-code forms an unreadable folder ends the loop instead of throwing, and the
  // wider check below still runs.
  for (fs::directory_iterator entry(folder, error), end; !error && entry != end;
       entry.increment(error)) {
    const fs::path name = entry->path().filename();
    if (!has_program_extension(name)) continue;
    if (file_in_use(entry->path())) return core::lossy_utf8(name.string());
  }
  // A native program or library of any name, anywhere in the folder.
  if (auto running = platform::file_run_from_folder(folder)) {
    return core::lossy_utf8(running->filename().string());
  }
  return std::nullopt;
}

Status rename_with_retry(const fs::path& from, const fs::path& to) {
  constexpr int kAttempts = 6;
  Status last;
  for (int attempt = 1; attempt <= kAttempts; ++attempt) {
    last = platform::file_ops().move(from, to, false);
    if (last || !platform::is_sharing_violation(last.error().os_code)) return last;
    // There is no wait after the last attempt, so the calling thread sleeps at most 5 times 500
    // ms, 2.5 seconds in all.
    if (attempt < kAttempts) platform::sleeper().sleep_for(std::chrono::milliseconds(500));
  }
  return last;
}

}  // namespace zl::install
