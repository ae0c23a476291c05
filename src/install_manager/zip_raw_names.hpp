#pragma once
// A ZIP archive's central directory read directly: the entry names exactly
// as stored, in index order (libzip replaces NUL bytes inside names, so the
// safety check reads the stored bytes itself), and what the unpacking needs
// to read an entry's data without libzip.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace zl::install {

// One central directory record, ZIP64 sizes and offsets applied.
struct ZipDirectoryEntry {
  std::string name;
  std::uint16_t method = 0;  // 0 stored, 8 deflate, ...
  std::uint16_t flags = 0;   // the general purpose bits (bit 0: encrypted)
  std::uint32_t crc = 0;
  std::uint64_t compressed_size = 0;
  std::uint64_t size = 0;
  std::uint64_t local_header_offset = 0;
  std::uint8_t made_by_system = 0;  // the high byte of "version made by" (3: Unix)
  std::uint32_t external_attributes = 0;
};

// Nothing when the central directory cannot be found or read.
std::optional<std::vector<std::string>> read_raw_entry_names(const std::filesystem::path& archive);

// Fills `out` with `length` bytes from `offset`; false when they cannot all
// be read.
using ReadBytesAt = std::function<bool(std::uint64_t offset, std::size_t length, std::string& out)>;

// The same reading over any source of `size` bytes.
std::optional<std::vector<std::string>> read_raw_entry_names(std::uint64_t size,
                                                             const ReadBytesAt& read_at);

// Every record of the central directory, index order; nothing as above.
std::optional<std::vector<ZipDirectoryEntry>> read_zip_directory(
    const std::filesystem::path& archive);
std::optional<std::vector<ZipDirectoryEntry>> read_zip_directory(std::uint64_t size,
                                                                 const ReadBytesAt& read_at);

}  // namespace zl::install
