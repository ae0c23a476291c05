#include "platform/folder_in_use.hpp"

#include <unistd.h>

#include <fstream>
#include <string>
#include <string_view>
#include <system_error>

namespace zl::platform {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kDeletedSuffix = " (deleted)";

bool all_digits(const std::string& text) {
  return !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
}

// The path a /proc link or maps line names, without the kernel's note that
// the file was deleted meanwhile.
std::string without_deleted_note(std::string path) {
  if (path.size() > kDeletedSuffix.size() && path.ends_with(kDeletedSuffix)) {
    path.resize(path.size() - kDeletedSuffix.size());
  }
  return path;
}

bool lies_inside(const std::string& path, const std::string& folder_prefix) {
  return path.starts_with(folder_prefix);
}

// The mapped file of a /proc/<pid>/maps line: the text from the sixth field
// on ("address perms offset dev inode path"); empty for anonymous mappings.
std::string mapped_path(const std::string& line) {
  std::size_t position = 0;
  for (int field = 0; field < 5; ++field) {
    position = line.find(' ', position);
    if (position == std::string::npos) return {};
    position = line.find_first_not_of(' ', position);
    if (position == std::string::npos) return {};
  }
  return line.substr(position);
}

}  // namespace

std::optional<fs::path> file_run_from_folder(const fs::path& folder) {
  std::error_code ec;
  const fs::path resolved = fs::weakly_canonical(folder, ec);
  if (ec || resolved.empty()) return std::nullopt;
  std::string prefix = resolved.string();
  if (!prefix.ends_with('/')) prefix += '/';

  const std::string own_pid = std::to_string(::getpid());
  for (fs::directory_iterator process("/proc", ec), end; !ec && process != end;
       process.increment(ec)) {
    const std::string pid = process->path().filename().string();
    if (!all_digits(pid) || pid == own_pid) continue;
    std::error_code link_error;
    const std::string exe =
        without_deleted_note(fs::read_symlink(process->path() / "exe", link_error).string());
    if (!link_error && lies_inside(exe, prefix)) return fs::path(exe);
    std::ifstream maps(process->path() / "maps");
    for (std::string line; std::getline(maps, line);) {
      const std::string mapped = without_deleted_note(mapped_path(line));
      if (lies_inside(mapped, prefix)) return fs::path(mapped);
    }
  }
  return std::nullopt;
}

}  // namespace zl::platform
