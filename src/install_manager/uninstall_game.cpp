#include "install_manager/uninstall_game.hpp"

#include <filesystem>

#include "core/text_file.hpp"
#include "install_manager/library_roots.hpp"

namespace zl::install {

Status uninstall_game(std::string_view game_id) {
  namespace fs = std::filesystem;
  const auto folder = game_dir(game_id);
  if (!folder.ok()) return folder.error();
  std::error_code ec;
  const auto status = fs::symlink_status(*folder, ec);
  if (ec || !fs::exists(status)) return {};
  fs::remove_all(*folder, ec);  // never follows links
  if (ec) return fail("cannot remove game: " + core::system_error_text(ec));
  return {};
}

}  // namespace zl::install
