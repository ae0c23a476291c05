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
#include <functional>
#include <vector>

#include "model/part_state.hpp"

namespace zl::install {

// The stored state when its total and its entry count match; otherwise a
// fresh state of `count` zeros. A file that is not UTF-8 counts as absent.
// Never fails, never writes. Takes no lock.
PartState load_part_state(const std::filesystem::path& download_file, std::uint64_t total,
                          std::size_t count);

// The package digest the resume file names; empty when it names none or
// cannot be read.
std::string load_part_digest(const std::filesystem::path& download_file);

// Sets done[index] = position in the resume file (padding with zeros; an
// unreadable file starts from total 0 and no entries), under the one
// process-wide lock so concurrent segments never lose each other's entry.
void save_segment_progress(const std::filesystem::path& download_file, std::size_t index,
                           std::uint64_t position);

// Sets every done[index] = positions()[index] in one read-change-write
// cycle, under the same lock and with the same reading as
// save_segment_progress (a vanished file gives total 0, which never
// matches). The positions are taken while the lock is held, so of two saves
// the later one always writes the later positions.
void save_segment_positions(const std::filesystem::path& download_file,
                            const std::function<std::vector<std::uint64_t>()>& positions);

// Writes a whole state to the resume file (replacing it); false on failure.
bool write_part_state(const std::filesystem::path& download_file, const PartState& state);

}  // namespace zl::install
