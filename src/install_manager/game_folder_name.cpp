/*
 * Filters an id byte by byte, so different ids can give one name: "a.b" and "ab" both give "ab".
 */
#include "install_manager/game_folder_name.hpp"

namespace zl::install {

std::string safe_dir_name(std::string_view game_id) {
  std::string name;
  for (const char c : game_id) {
    const bool keep = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                      c == '-' || c == '_';
    if (keep) name.push_back(c);
  }
  return name;
}

}  // namespace zl::install
