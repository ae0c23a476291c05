#pragma once
// The install temporaries of a game in the library folder, named after the
// game's folder name: ".{safe}.download", ".{safe}.patch", ".{safe}.new",
// ".{safe}.old", ".{safe}.trash" and the shared resume file ".{safe}.parts".

#include <filesystem>
#include <string>
#include <string_view>

namespace zl::install {

struct InstallTemporaries {
  std::string folder_name;         // {safe}: the game's folder name
  std::filesystem::path download;  // the full package
  std::filesystem::path patch;     // a patch archive
  std::filesystem::path parts;     // resume state of both downloads
  std::filesystem::path unpacked;  // the unpacked full package
  std::filesystem::path old;       // the previous install during the swap
  std::filesystem::path trash;     // a folder on its way out, removed at once
};

InstallTemporaries install_temporaries(const std::filesystem::path& library,
                                       std::string_view game_id);

}  // namespace zl::install
