/*
 * Turns InstalledGame records into JSON text and back, with one key table that fixes the member
 * order in both directions. The writers share write_members and differ only in the separators they
 * give it. Reading passes kShape to json::parse_record_text, with read_field storing each member
 * by its number. The key table, the cases of read_field and the pointer array in write_members are
 * matched by index alone, so they must change together.
 */
#include "model/installed_game.hpp"

#include <array>

#include "model/json_text_fields.hpp"
#include "model/json_value.hpp"

namespace zl {
namespace {

constexpr std::array<std::string_view, 7> kKeys{
    "id", "name", "version", "executable", "install_path", "size_on_disk", "installed_at"};

template <class T>
Status assign(T& target, Result<T> read) {
  // A failed read returns before the move, so the target keeps its earlier value.
  if (!read) return read.error();
  target = std::move(read).value();
  return {};
}

Status read_field(InstalledGame& g, std::size_t field, json::TextReader& reader) {
  switch (field) {
    case 0:
      return assign(g.id, json::read_string(reader));
    case 1:
      return assign(g.name, json::read_string(reader));
    case 2:
      return assign(g.version, json::read_string(reader));
    case 3:
      return assign(g.executable, json::read_string(reader));
    case 4:
      return assign(g.install_path, json::read_string(reader));
    case 5:
      return assign(g.size_on_disk, json::read_u64(reader));
    default:
      return assign(g.installed_at, json::read_string(reader));
  }
}

// All seven keys are required, so a record must hold each of them.
const json::TextRecordShape<InstalledGame> kShape{
    "struct InstalledGame", "struct InstalledGame with 7 elements", kKeys, 7, read_field};

// Writes the members with `before` ahead of each and `between` after all but the last.
void write_members(const InstalledGame& g, std::string& out, std::string_view before,
                   std::string_view colon, std::string_view between) {
  // The null entry at index 5 marks size_on_disk, the one member written as a bare number instead
  // of a quoted text.
  const std::array<const std::string*, 7> texts{
      &g.id, &g.name, &g.version, &g.executable, &g.install_path, nullptr, &g.installed_at};
  for (std::size_t i = 0; i < kKeys.size(); ++i) {
    out += before;
    json::append_quoted(out, kKeys[i]);
    out += colon;
    if (texts[i] == nullptr) {
      out += std::to_string(g.size_on_disk);
    } else {
      json::append_quoted(out, *texts[i]);
    }
    if (i + 1 < kKeys.size()) out += between;
  }
}

}  // namespace

std::string write_installed_record_json(const InstalledGame& game) {
  std::string out = "{\n";
  write_members(game, out, "  ", ": ", ",\n");
  // The separator carries the line end, so the last member has none and this text supplies it.
  out += "\n}";
  return out;
}

void installed_game_to_json(const InstalledGame& game, std::string& out) {
  out.push_back('{');
  write_members(game, out, "", ":", ",");
  out.push_back('}');
}

std::string installed_games_json(std::vector<InstalledGame> games) {
  std::string out = "[";
  for (std::size_t i = 0; i < games.size(); ++i) {
    if (i > 0) out.push_back(',');
    installed_game_to_json(games[i], out);
  }
  out.push_back(']');
  return out;
}

std::string installed_game_result_json(InstalledGame game) {
  std::string out;
  installed_game_to_json(game, out);
  return out;
}

Result<InstalledGame> parse_installed_game(std::string_view text) {
  return json::parse_record_text(text, kShape);
}

std::size_t visit_installed_game_field(std::string_view key) {
  for (std::size_t i = 0; i < kKeys.size(); ++i) {
    // Numbers here start at 1 because 0 means unknown: "name" at index 1 gives 2, while read_field
    // takes 1 for it.
    if (kKeys[i] == key) return i + 1;
  }
  return 0;
}

std::string_view installed_game_expecting() { return kShape.name; }

}  // namespace zl
