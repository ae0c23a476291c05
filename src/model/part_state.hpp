#pragma once
// PartState: the resume state of a segmented download, kept beside the
// download file as compact {"total":N,"done":[…]} in the file named after
// it with the extension "parts" (".g.download" and ".g.patch" → ".g.parts").
// The record, its file name and its text; the file itself is read and
// written by install_manager/resume_file.hpp.

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "model/result.hpp"

namespace zl {

struct PartState {
  std::uint64_t total = 0;
  // Per segment: the absolute offset of the next byte it still has to
  // fetch; 0 while the segment has never saved.
  std::vector<std::uint64_t> done;
  // The SHA-256 the package is published with (lower-case hexadecimal);
  // empty when unknown, as in files written before it was kept.
  std::string sha256 = {};
  friend bool operator==(const PartState&, const PartState&) = default;
};

// The resume file of a download file: its extension replaced by "parts".
std::filesystem::path part_state_path(const std::filesystem::path& download_file);

// Reads the resume file's text (object in any key order, or [total, done]).
Result<PartState> parse_part_state(std::string_view text);

// The exact text of the resume file: {"total":N,"done":[a,b]}, then
// ,"sha256":"…" before the brace when the digest is known.
std::string part_state_json(const PartState& state);

}  // namespace zl
