/*
 * Adds the owner's execute bit to a game's executable, keeping the other mode bits as they were
 * read.
 */
#include "install_manager/game_executable.hpp"

#include <string>

#include "install_manager/installed_records.hpp"
#include "platform/file_ops.hpp"

namespace zl::install {

void make_owner_executable(const std::filesystem::path& game_folder, std::string_view executable) {
  const auto relative = executable_in_folder(executable);
  if (!relative) return;
  const std::filesystem::path path = game_folder / *relative;
  auto& files = platform::file_ops();
  auto file = files.open_read(path);  // regular files only
  auto status = files.status(path);
  if (!file || !status) return;
  constexpr unsigned kOwnerExecute = 0100;
  // Mode 0644 becomes 0744; a file that already has the bit, such as 0755, is not written to.
  if ((status->mode & kOwnerExecute) == 0)
    (void)files.set_mode(*file, status->mode | kOwnerExecute);
}

}  // namespace zl::install
