/*
 * Sums a tree by recursion: dir_size descends into real subfolders and leaves other entries to
 * listed_size. A listing error ends that folder's count but keeps what was added before it.
 */
#include "install_manager/dir_size.hpp"

namespace zl::install {

namespace fs = std::filesystem;

std::uint64_t listed_size(const fs::directory_entry& entry) {
  std::error_code ec;
  if (entry.is_symlink(ec)) {
    // The link's own length (the text of its target), as lstat reports it.
    const fs::path target = fs::read_symlink(entry.path(), ec);
    return ec ? 0 : target.native().size();
  }
  const auto size = entry.file_size(ec);
  return ec ? 0 : size;
}

std::uint64_t dir_size(const fs::path& folder) {
  std::uint64_t total = 0;
  std::error_code ec;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    std::error_code kind_ec;
    const bool link = it->is_symlink(kind_ec);
    if (kind_ec) continue;
    // is_directory follows links, so without the link test a link to a parent folder would be
    // walked again.
    if (!link && it->is_directory(kind_ec) && !kind_ec) {
      total += dir_size(it->path());
    } else {
      total += listed_size(*it);
    }
  }
  return total;
}

}  // namespace zl::install
