#pragma once
// What the downloader keeps outside the destination file: its games.log
// lines and the segment positions in the resume file (the download path with
// its extension replaced by "parts").

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string_view>
#include <vector>

namespace zl::install {

// Appends one line to games.log; never fails.
void journal_line(std::string_view message);

// The resume file's segment positions when it matches (same total, `count`
// entries); else `count` zeros.
std::vector<std::uint64_t> load_segment_positions(const std::filesystem::path& download,
                                                  std::uint64_t total, std::uint64_t count);

// True when the resume file's metadata can be read.
bool resume_file_exists(const std::filesystem::path& download);

// True when the resume file names a package digest and it is not `sha256`
// (the positions belong to another package of the same size). A file
// without a digest, or an unknown `sha256` (empty), never differs.
bool resume_file_for_other_package(const std::filesystem::path& download, std::string_view sha256);

// Writes a fresh state (total, `count` zeros and the package digest when
// known), replacing any older one; a failed write is ignored.
void write_fresh_positions(const std::filesystem::path& download, std::uint64_t total,
                           std::uint64_t count, std::string_view sha256 = {});

// Records every segment's position (done[index] = positions()[index]) under
// the resume-file lock; never fails.
void record_segment_positions(const std::filesystem::path& download,
                              const std::function<std::vector<std::uint64_t>()>& positions);

// Removes the resume file; a failure is ignored.
void remove_resume_file(const std::filesystem::path& download);

}  // namespace zl::install
