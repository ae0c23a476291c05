#pragma once
// ZIP archives made by the tests: a small writer of stored entries whose
// names are written byte for byte (backslashes, drive letters, NUL bytes),
// with an optional Unix mode (e.g. a symbolic link), and a deflated archive
// made through libzip.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace zl::test {

struct ZipFixtureEntry {
  std::string name;             // stored exactly as given
  std::string data;             // stored uncompressed
  std::uint32_t unix_mode = 0;  // e.g. 0120777 for a link; 0 for none
};

// The bytes of an archive holding `entries` in order.
std::string make_zip(const std::vector<ZipFixtureEntry>& entries);

// Writes make_zip(entries) to `path`.
void write_zip(const std::filesystem::path& path, const std::vector<ZipFixtureEntry>& entries);

// An archive of deflated file entries made by libzip.
void write_deflated_zip(const std::filesystem::path& path,
                        const std::vector<ZipFixtureEntry>& entries);

// n file entries "f000.txt", "f001.txt", ... each holding its own name.
std::vector<ZipFixtureEntry> numbered_entries(std::size_t n);

}  // namespace zl::test
