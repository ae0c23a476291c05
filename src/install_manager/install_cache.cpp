#include "install_manager/install_cache.hpp"

#include <filesystem>
#include <string>
#include <vector>

#include "core/path_text.hpp"
#include "install_manager/dir_size.hpp"
#include "install_manager/library_location.hpp"

namespace zl::install {

Result<std::uint64_t> clear_install_cache() {
  namespace fs = std::filesystem;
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
    std::error_code kind_ec;
    const bool folder = !entry.is_symlink(kind_ec) && entry.is_directory(kind_ec) && !kind_ec;
    const std::uint64_t size = folder ? dir_size(entry.path()) : listed_size(entry);
    std::error_code remove_ec;
    if (folder) {
      fs::remove_all(entry.path(), remove_ec);
    } else {
      fs::remove(entry.path(), remove_ec);
    }
    if (!remove_ec) freed += size;
  }
  return freed;
}

}  // namespace zl::install
