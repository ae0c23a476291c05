#include "install_manager/install_cache.hpp"

#include <array>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "core/path_text.hpp"
#include "install_manager/dir_size.hpp"
#include "install_manager/game_folder_name.hpp"
#include "install_manager/install_controls.hpp"
#include "install_manager/install_temporaries.hpp"
#include "install_manager/installed_record_file.hpp"
#include "install_manager/library_location.hpp"
#include "install_manager/swap_repair.hpp"
#include "platform/file_ops.hpp"

namespace zl::install {
namespace {

namespace fs = std::filesystem;

constexpr std::array<std::string_view, 5> kTemporaryEndings{".new", ".old", ".download", ".patch",
                                                            ".parts"};

bool anything_at(const fs::path& path) {
  std::error_code ec;
  return fs::exists(fs::symlink_status(path, ec));
}

// The bytes an entry holds: a folder's files, else the entry's own size.
std::uint64_t entry_bytes(const fs::path& path) {
  std::error_code ec;
  const auto status = fs::symlink_status(path, ec);
  if (ec || !fs::exists(status)) return 0;
  if (fs::is_directory(status)) return dir_size(path);
  return listed_size(fs::directory_entry(path, ec));
}

// Removes the entry (a link itself, never what it leads to); its bytes when
// that worked, else 0.
std::uint64_t remove_counted(const fs::path& path) {
  const std::uint64_t size = entry_bytes(path);
  return platform::file_ops().remove_entry(path) ? size : 0;
}

// The game folder names that have install temporaries at the top of the library.
std::set<std::string> names_with_temporaries(const std::vector<fs::directory_entry>& entries) {
  std::set<std::string> names;
  for (const auto& entry : entries) {
    const std::string name = entry.path().filename().string();
    if (name.size() < 2 || name.front() != '.') continue;
    for (std::string_view ending : kTemporaryEndings) {
      if (!name.ends_with(ending)) continue;
      const std::string folder_name = name.substr(1, name.size() - 1 - ending.size());
      if (!folder_name.empty() && safe_dir_name(folder_name) == folder_name) {
        names.insert(folder_name);
      }
    }
  }
  return names;
}

// The leftovers of one game that is not installing: the swap repair puts an
// interrupted swap right (it may hold the only copy of the old install) and
// removes the unpacked package; the package, the patch and their resume file
// go too (a paused download starts again from the beginning).
std::uint64_t clear_leftovers(const fs::path& library, const std::string& folder_name) {
  const InstallTemporaries temporaries = install_temporaries(library, folder_name);
  std::uint64_t freed = 0;
  const std::uint64_t unpacked = entry_bytes(temporaries.unpacked);
  const std::uint64_t old = entry_bytes(temporaries.old);
  // With the game folder whole the repair removes .old; otherwise it puts it back.
  const bool game_whole = own_installed_record(library / folder_name).has_value();
  repair_interrupted_swap(library, folder_name, true);
  if (!anything_at(temporaries.unpacked)) freed += unpacked;
  if (game_whole && !anything_at(temporaries.old)) freed += old;
  freed += remove_counted(temporaries.download);
  freed += remove_counted(temporaries.patch);
  freed += remove_counted(temporaries.parts);
  return freed;
}

}  // namespace

Result<std::uint64_t> clear_install_cache() {
  const auto library = library_folder_resolve();
  if (!library.ok()) return library.error();

  std::vector<fs::directory_entry> entries;
  std::error_code ec;
  for (fs::directory_iterator it(*library, ec), end; !ec && it != end; it.increment(ec)) {
    entries.push_back(*it);
  }

  std::uint64_t freed = 0;
  for (const auto& entry : entries) {
    const std::string name = core::path_text(entry.path().filename());
    if (!name.ends_with(".part") && !name.ends_with(".tmp")) continue;
    freed += remove_counted(entry.path());
  }
  for (const std::string& folder_name : names_with_temporaries(entries)) {
    // Marked as installing meanwhile, so no install of it starts.
    if (!try_mark_installing(folder_name)) continue;
    freed += clear_leftovers(*library, folder_name);
    unmark_installing(folder_name);
  }
  return freed;
}

}  // namespace zl::install
