/*
 * Derives a game's temporary paths from one stem, a dot followed by its safe folder name.
 */
#include "install_manager/install_temporaries.hpp"

#include <string>

#include "install_manager/game_folder_name.hpp"

namespace zl::install {

InstallTemporaries install_temporaries(const std::filesystem::path& library,
                                       std::string_view game_id) {
  std::string folder_name = safe_dir_name(game_id);
  const std::string stem = "." + folder_name;
  // A folder name "abc" gives ".abc.download", ".abc.patch" and so on; stem is a separate copy, so
  // moving folder_name out leaves it intact.
  return InstallTemporaries{std::move(folder_name),      library / (stem + ".download"),
                            library / (stem + ".patch"), library / (stem + ".parts"),
                            library / (stem + ".new"),   library / (stem + ".old"),
                            library / (stem + ".trash")};
}

}  // namespace zl::install
