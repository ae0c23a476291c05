// Feeds arbitrary bytes to the text-mode readers and checks that a value
// that parses writes out and reads back unchanged.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "model/file_manifest.hpp"
#include "model/game_manifest.hpp"
#include "model/installed_game.hpp"
#include "model/json_parse.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);

  if (auto value = zl::json::parse_argument(text); value.ok()) {
    const std::string compact = zl::json::to_compact(*value);
    auto again = zl::json::parse_argument(compact);
    if (!again.ok() || zl::json::to_compact(*again) != compact) std::abort();
    // The arguments of install_game and verify_game_files.
    if (const zl::json::Value* manifest = value->find("manifest")) {
      (void)zl::deserialize_game_manifest(*manifest);
    }
  }

  if (auto game = zl::parse_installed_game(text); game.ok()) {
    auto again = zl::parse_installed_game(zl::write_installed_record_json(*game));
    if (!again.ok() || !(*again == *game)) std::abort();
  }

  (void)zl::parse_file_manifest(text);
  return 0;
}
