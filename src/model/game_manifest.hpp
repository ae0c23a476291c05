#pragma once
// GameManifest: the catalogue's description of one installable game version,
// read from the "manifest" argument of install_game and verify_game_files.
// There is no writer.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "model/invoke_args.hpp"
#include "model/json_value.hpp"
#include "model/result.hpp"

namespace zl {

struct GameDownload {
  std::string url;
  std::uint64_t size = 0;
  std::string sha256;
  friend bool operator==(const GameDownload&, const GameDownload&) = default;
};

struct GamePatch {
  std::string fromVersion;
  std::string url;
  std::uint64_t size = 0;
  std::string sha256;
  friend bool operator==(const GamePatch&, const GamePatch&) = default;
};

struct GameFiles {
  std::string url;
  std::string sha256;
  std::uint64_t count = 0;
  friend bool operator==(const GameFiles&, const GameFiles&) = default;
};

struct GameManifest {
  std::string id;
  std::string name;
  std::string version;
  std::string executable;
  GameDownload download;
  std::optional<GamePatch> patch;
  std::optional<GameFiles> files;
  friend bool operator==(const GameManifest&, const GameManifest&) = default;
};

// The argument decoder of install_game and verify_game_files (key "manifest"):
// the failure text is the command's whole answer,
// "invalid args `manifest` for command `{command}`: {reason}".
Result<GameManifest> decode_manifest_arg(std::string_view command, std::string_view key,
                                         const InvokeArgs& args);

// Record readers over a parsed value; the failure is the bare reason.
Result<GameManifest> deserialize_game_manifest(const json::Value& value);
Result<GameDownload> deserialize_game_download(const json::Value& value);
Result<GamePatch> deserialize_game_patch(const json::Value& value);
Result<GameFiles> deserialize_game_files(const json::Value& value);
// null gives none; any other value goes to the record reader.
Result<std::optional<GamePatch>> read_optional_game_patch(const json::Value& value);
Result<std::optional<GameFiles>> read_optional_game_files(const json::Value& value);

// "id" 0, "name" 1, "version" 2, "executable" 3, "download" 4, "patch" 5,
// "files" 6, any other key 7.
std::size_t visit_game_manifest_field(std::string_view key);

std::string_view game_manifest_expecting();  // "struct GameManifest"
std::string_view game_download_expecting();  // "struct GameDownload"
std::string_view game_patch_expecting();     // "struct GamePatch"
std::string_view game_files_expecting();     // "struct GameFiles"

}  // namespace zl
