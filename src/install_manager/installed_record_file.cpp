/*
 * Locates, parses, checks and rewrites the record kept in a game folder. Reading works in layers:
 * load_installed_record tells an unreadable file from an unparsable one, own_installed_record adds
 * the folder-name check, and record_of_game adds the exact id. Both writers replace the whole
 * file, but only store_installed_record reports a failure.
 */
#include "install_manager/installed_record_file.hpp"

#include <string>

#include "core/path_text.hpp"
#include "core/text_file.hpp"
#include "install_manager/game_folder_name.hpp"
#include "platform/file_ops.hpp"

namespace zl::install {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

}  // namespace

std::filesystem::path installed_record_path(const std::filesystem::path& game_folder) {
  return game_folder / std::string(kInstalledRecordFileName);
}

bool has_installed_record(const std::filesystem::path& game_folder) {
  return platform::file_ops().status(installed_record_path(game_folder)).ok();
}

std::optional<InstalledGame> parse_installed_record(std::string_view text) {
  while (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
  auto record = parse_installed_game(text);
  if (!record.ok()) return std::nullopt;
  return std::move(record).value();
}

StoredRecord load_installed_record(const std::filesystem::path& game_folder) {
  const auto text = core::read_utf8_file(installed_record_path(game_folder));
  if (!text.ok()) return {};
  // readable stays true when parsing yields nothing; installed_executable_path relies on this to
  // report a damaged record differently from an absent one.
  return StoredRecord{true, parse_installed_record(*text)};
}

std::optional<InstalledGame> own_installed_record(const std::filesystem::path& game_folder) {
  auto record = load_installed_record(game_folder).record;
  // A valid record lying in a folder of another name, such as a renamed copy of a game folder, is
  // not accepted as that folder's own.
  if (!record || safe_dir_name(record->id) != game_folder.filename().string()) return std::nullopt;
  return record;
}

std::optional<InstalledGame> record_of_game(const std::filesystem::path& game_folder,
                                            std::string_view game_id) {
  auto record = own_installed_record(game_folder);
  // A matching folder name alone does not settle which id the record carries, so the ids
  // themselves are compared.
  if (!record || record->id != game_id) return std::nullopt;
  return record;
}

Status store_installed_record(const std::filesystem::path& game_folder,
                              const InstalledGame& record) {
  // Written beside the record, flushed to the disk and renamed over it, so a
  // crash never leaves a torn record.
  const auto written = core::replace_file_bytes(installed_record_path(game_folder),
                                                write_installed_record_json(record), true);
  if (!written) {
    return fail("cannot write install record: " + written.message(), written.error().os_code);
  }
  return {};
}

void rewrite_install_path(const std::filesystem::path& game_folder) {
  auto stored = load_installed_record(game_folder);
  // Returning here keeps a damaged file's bytes instead of overwriting them with an empty record.
  if (!stored.record) return;
  stored.record->install_path = core::path_text(game_folder);
  (void)core::replace_file_bytes(installed_record_path(game_folder),
                                 write_installed_record_json(*stored.record));
}

}  // namespace zl::install
