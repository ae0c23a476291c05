#include "install_manager/installed_records.hpp"

#include <algorithm>

#include "core/text_file.hpp"
#include "install_manager/library_roots.hpp"

namespace zl::install {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

}  // namespace

std::optional<InstalledGame> parse_installed_record(std::string_view text) {
  while (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
  auto record = parse_installed_game(text);
  if (!record.ok()) return std::nullopt;
  return std::move(record).value();
}

std::optional<InstalledGame> read_installed_record(std::string_view game_id) {
  const auto folder = game_dir(game_id);
  if (!folder.ok()) return std::nullopt;
  const auto text = core::read_utf8_file(*folder / "installed.json");
  if (!text.ok()) return std::nullopt;
  return parse_installed_record(*text);
}

bool executable_stays_inside(std::string_view executable) {
  if (executable.empty()) return true;
  if (executable.front() == '/' || executable.front() == '\\') return false;
  if (executable.size() >= 2 && executable[1] == ':') return false;  // a drive prefix
  std::size_t pos = 0;
  while (pos <= executable.size()) {
    std::size_t end = executable.find_first_of("/\\", pos);
    if (end == std::string_view::npos) end = executable.size();
    if (executable.substr(pos, end - pos) == "..") return false;
    pos = end + 1;
  }
  return true;
}

Result<fs::path> installed_executable_path(std::string_view game_id) {
  const auto folder = game_dir(game_id);
  if (!folder.ok()) return folder.error();
  const auto text = core::read_utf8_file(*folder / "installed.json");
  if (!text.ok()) return fail("That game is not installed.");
  const auto record = parse_installed_record(*text);
  if (!record) return fail("installed.json is unreadable");
  if (!executable_stays_inside(record->executable)) {
    return fail("That game's executable is outside its folder.");
  }
  return *folder / record->executable;
}

std::vector<InstalledGame> list_installed_games() {
  std::vector<InstalledGame> games;
  for (const auto& root : known_library_roots()) {
    std::error_code ec;
    for (fs::directory_iterator it(root, ec), end; !ec && it != end; it.increment(ec)) {
      const auto text = core::read_utf8_file(it->path() / "installed.json");
      if (!text.ok()) continue;
      auto record = parse_installed_record(*text);
      if (!record) continue;
      const bool known = std::any_of(games.begin(), games.end(), [&](const InstalledGame& game) {
        return game.id == record->id;
      });
      if (!known) games.push_back(std::move(*record));
    }
  }
  return games;
}

}  // namespace zl::install
