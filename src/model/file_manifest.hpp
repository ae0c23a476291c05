#pragma once
// The published file list of a game version: every file of the installed
// game with its SHA-256, read by verify_game_files.

#include <string>
#include <string_view>
#include <vector>

#include "model/result.hpp"

namespace zl::file_list {

struct Entry {
  std::string path;    // relative to the game's folder, "/" or "\" kept as written
  std::string sha256;  // as published, no trimming or case change
  friend bool operator==(const Entry&, const Entry&) = default;
};

struct Manifest {
  std::vector<Entry> files;
  friend bool operator==(const Manifest&, const Manifest&) = default;
};

}  // namespace zl::file_list

namespace zl {

// Reads the list ({"files":[…]} or [[…]]; entries {"path","sha256"} or
// [path, sha256]). Errors end with " at line L column C".
Result<file_list::Manifest> parse_file_manifest(std::string_view text);

}  // namespace zl
