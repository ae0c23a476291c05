#pragma once
// The resume file of a segmented download (its record and text are
// model/part_state.hpp): loading, saving one segment's position and writing
// a whole state. Every write goes to a temporary file beside it that is
// renamed over the old one, so a crash never leaves a torn file. Failures
// are silent (a damaged or missing file is the same as none); the next save
// tries again.

#include <cstddef>
#include <cstdint>
#include <filesystem>

#include "model/part_state.hpp"

namespace zl::install {

// The stored state when its total and its entry count match; otherwise a
// fresh state of `count` zeros. A file that is not UTF-8 counts as absent.
// Never fails, never writes. Takes no lock.
PartState load_part_state(const std::filesystem::path& download_file, std::uint64_t total,
                          std::size_t count);

// Sets done[index] = position in the resume file (padding with zeros; an
// unreadable file starts from total 0 and no entries), under the one
// process-wide lock so concurrent segments never lose each other's entry.
void save_segment_progress(const std::filesystem::path& download_file, std::size_t index,
                           std::uint64_t position);

// Writes a whole state to the resume file (replacing it); false on failure.
bool write_part_state(const std::filesystem::path& download_file, const PartState& state);

}  // namespace zl::install
