#pragma once
// InstalledGame: the record kept as "installed.json" in a game's folder and
// handed to the page for each installed game.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "model/result.hpp"

namespace zl {

struct InstalledGame {
  std::string id;
  std::string name;
  std::string version;
  std::string executable;    // relative to the game's folder
  std::string install_path;  // the game's folder
  std::uint64_t size_on_disk = 0;
  std::string installed_at;  // Unix seconds as decimal text
  friend bool operator==(const InstalledGame&, const InstalledGame&) = default;
};

// The whole content of installed.json: nine lines, "{", seven members
// indented by two spaces, "}", LF line ends and no LF after the brace.
std::string write_installed_record_json(const InstalledGame& game);

// Appends the compact form of the record.
void installed_game_to_json(const InstalledGame& game, std::string& out);

// The answer of list_installed_games: a compact array in list order ("[]" when empty).
std::string installed_games_json(std::vector<InstalledGame> games);

// The answer of install_game: the record's compact form.
std::string installed_game_result_json(InstalledGame game);

// Reads the text of installed.json (strict JSON, object or 7-element
// array). Callers remove leading U+FEFF first.
Result<InstalledGame> parse_installed_game(std::string_view text);

// The field number 1 to 7, or 0 for a key to be ignored.
std::size_t visit_installed_game_field(std::string_view key);

std::string_view installed_game_expecting();  // "struct InstalledGame"

}  // namespace zl
