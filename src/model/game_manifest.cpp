/*
 * Builds a GameManifest from a parsed JSON value. The record shapes pair a key table with a
 * function that stores one field by its number, and the manifest's own function calls the readers
 * of the nested download, patch and files records. An error at any depth comes back as the result
 * of the whole read. After a successful read the main texts are checked for length, so an
 * oversized manifest is refused before a command gets it.
 */
#include "model/game_manifest.hpp"

#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "model/json_fields.hpp"

namespace zl {
namespace {

using json::Value;

// Joins a reader's result to a field: on success the value is moved into the target, on failure
// the target keeps what it had and the error is returned.
template <class T>
Status assign(T& target, Result<T> read) {
  if (!read) return read.error();
  target = std::move(read).value();
  return {};
}

// The positions in these tables are the case numbers of the field functions below. A key that is
// moved or inserted here needs the same change in its switch, or values land in the wrong member.
constexpr std::array<std::string_view, 7> kManifestKeys{
    "id", "name", "version", "executable", "download", "patch", "files"};
constexpr std::array<std::string_view, 3> kDownloadKeys{"url", "size", "sha256"};
constexpr std::array<std::string_view, 4> kPatchKeys{"fromVersion", "url", "size", "sha256"};
constexpr std::array<std::string_view, 3> kFilesKeys{"url", "sha256", "count"};

// The last key of the table is handled by default, so a new key added at the end would be read as
// "files" until it gets its own case.
Status read_manifest_field(GameManifest& m, std::size_t field, const Value& v) {
  switch (field) {
    case 0:
      return assign(m.id, json::read_string(v));
    case 1:
      return assign(m.name, json::read_string(v));
    case 2:
      return assign(m.version, json::read_string(v));
    case 3:
      return assign(m.executable, json::read_string(v));
    case 4:
      return assign(m.download, deserialize_game_download(v));
    // The patch may be null, which leaves the optional empty. The download has no such form: its
    // value goes straight to the record reader.
    case 5:
      return assign(m.patch, read_optional_game_patch(v));
    default:
      return assign(m.files, read_optional_game_files(v));
  }
}

Status read_download_field(GameDownload& d, std::size_t field, const Value& v) {
  switch (field) {
    case 0:
      return assign(d.url, json::read_string(v));
    case 1:
      return assign(d.size, json::read_u64(v));
    default:
      return assign(d.sha256, json::read_string(v));
  }
}

Status read_patch_field(GamePatch& p, std::size_t field, const Value& v) {
  switch (field) {
    case 0:
      return assign(p.fromVersion, json::read_string(v));
    case 1:
      return assign(p.url, json::read_string(v));
    case 2:
      return assign(p.size, json::read_u64(v));
    default:
      return assign(p.sha256, json::read_string(v));
  }
}

Status read_files_field(GameFiles& f, std::size_t field, const Value& v) {
  switch (field) {
    case 0:
      return assign(f.url, json::read_string(v));
    case 1:
      return assign(f.sha256, json::read_string(v));
    default:
      return assign(f.count, json::read_u64(v));
  }
}

const json::RecordShape<GameManifest> kManifestShape{"struct GameManifest",
                                                     "struct GameManifest with 7 elements",
                                                     kManifestKeys, 5, read_manifest_field};
const json::RecordShape<GameDownload> kDownloadShape{"struct GameDownload",
                                                     "struct GameDownload with 3 elements",
                                                     kDownloadKeys, 1, read_download_field};
const json::RecordShape<GamePatch> kPatchShape{
    "struct GamePatch", "struct GamePatch with 4 elements", kPatchKeys, 2, read_patch_field};
const json::RecordShape<GameFiles> kFilesShape{
    "struct GameFiles", "struct GameFiles with 3 elements", kFilesKeys, 1, read_files_field};

}  // namespace

namespace {

// The longest id, name, version, executable or URL a manifest may carry.
constexpr std::size_t kLongestManifestText = 4096;

// The first text of the manifest over kLongestManifestText bytes, as the
// reason the manifest is refused; nothing when all fit.
std::optional<std::string> overlong_text(const GameManifest& manifest) {
  // The list points at the manifest's own strings instead of copying them, so it must not outlive
  // the manifest. Its order decides which field is named when several are too long.
  std::vector<std::pair<std::string_view, const std::string*>> texts{
      {"id", &manifest.id},
      {"name", &manifest.name},
      {"version", &manifest.version},
      {"executable", &manifest.executable},
      {"download.url", &manifest.download.url}};
  // The nested URLs join the list only when their records are there, since an empty optional must
  // not be dereferenced.
  if (manifest.patch) texts.emplace_back("patch.url", &manifest.patch->url);
  if (manifest.files) texts.emplace_back("files.url", &manifest.files->url);
  for (const auto& [field, text] : texts) {
    // The size is in bytes, not characters, and the limit itself is allowed: 4096 bytes pass,
    // while an id of 4097 gives "`id` is 4097 bytes long, at most 4096 are allowed".
    if (text->size() > kLongestManifestText) {
      return "`" + std::string(field) + "` is " + std::to_string(text->size()) +
             " bytes long, at most " + std::to_string(kLongestManifestText) + " are allowed";
    }
  }
  return std::nullopt;
}

}  // namespace

Result<GameManifest> deserialize_game_manifest(const Value& value) {
  auto manifest = json::read_record(value, kManifestShape);
  if (!manifest) return manifest;
  // Runs only on a manifest that was read in full, so a malformed record is reported before an
  // overlong text.
  if (auto reason = overlong_text(*manifest)) return fail(std::move(*reason));
  return manifest;
}
Result<GameDownload> deserialize_game_download(const Value& value) {
  return json::read_record(value, kDownloadShape);
}
Result<GamePatch> deserialize_game_patch(const Value& value) {
  return json::read_record(value, kPatchShape);
}
Result<GameFiles> deserialize_game_files(const Value& value) {
  return json::read_record(value, kFilesShape);
}

Result<std::optional<GamePatch>> read_optional_game_patch(const Value& value) {
  if (value.is_null()) return std::optional<GamePatch>();
  auto patch = deserialize_game_patch(value);
  // A patch that is present but malformed is an error, not a missing patch, and through assign it
  // fails the whole manifest.
  if (!patch) return patch.error();
  return std::optional<GamePatch>(std::move(patch).value());
}

Result<std::optional<GameFiles>> read_optional_game_files(const Value& value) {
  // Null is a successful read with an empty optional, which differs from the error answered for a
  // bad record.
  if (value.is_null()) return std::optional<GameFiles>();
  auto files = deserialize_game_files(value);
  if (!files) return files.error();
  return std::optional<GameFiles>(std::move(files).value());
}

Result<GameManifest> decode_manifest_arg(std::string_view command, std::string_view key,
                                         const InvokeArgs& args) {
  // The record reader is passed in as the decoder, so the length limit applies to command
  // arguments too.
  return decode_required_arg<GameManifest>(command, key, args, deserialize_game_manifest);
}

// Finds the key by exact comparison and answers the same number that read_manifest_field switches
// on, so "patch" gives 5. The table's size stands for an unknown key because no real position can
// reach it.
std::size_t visit_game_manifest_field(std::string_view key) {
  for (std::size_t i = 0; i < kManifestKeys.size(); ++i) {
    if (kManifestKeys[i] == key) return i;
  }
  return kManifestKeys.size();
}

// These answer the name held by each shape, so the text is kept in one place.
std::string_view game_manifest_expecting() { return kManifestShape.name; }
std::string_view game_download_expecting() { return kDownloadShape.name; }
std::string_view game_patch_expecting() { return kPatchShape.name; }
std::string_view game_files_expecting() { return kFilesShape.name; }

}  // namespace zl
