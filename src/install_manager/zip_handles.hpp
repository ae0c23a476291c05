#pragma once
// RAII owners of libzip handles: an archive opened read-only from a file and
// one entry opened for reading.

#include <zip.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "model/result.hpp"

namespace zl::install {

struct ZipArchiveClose {
  void operator()(zip_t* archive) const { zip_discard(archive); }
};
struct ZipEntryClose {
  void operator()(zip_file_t* entry) const { zip_fclose(entry); }
};

using ZipArchive = std::unique_ptr<zip_t, ZipArchiveClose>;
using ZipEntry = std::unique_ptr<zip_file_t, ZipEntryClose>;

// The archive at `path`, or libzip's error text.
Result<ZipArchive> open_zip_archive(const std::filesystem::path& path);

// Entry `index` opened for reading, or libzip's error text.
Result<ZipEntry> open_zip_entry(zip_t* archive, std::uint64_t index);

// The entry's name exactly as stored (raw bytes, no code-page conversion).
std::string zip_entry_name(zip_t* archive, std::uint64_t index);

std::uint64_t zip_entry_count(zip_t* archive);

// The uncompressed sizes of every entry, added up (as the directory states
// them), held at the largest value rather than wrapping.
std::uint64_t zip_content_bytes(zip_t* archive);

// The uncompressed size entry `index` declares; nothing when it declares none.
std::optional<std::uint64_t> zip_entry_size(zip_t* archive, std::uint64_t index);

// The entry's Unix mode (type and permission bits) when the archive was made
// on Unix and records one; nothing otherwise (e.g. a package made on Windows).
std::optional<std::uint32_t> zip_entry_unix_mode(zip_t* archive, std::uint64_t index);

// Every entry name as stored (NUL bytes kept) when the central directory can
// be read directly, else libzip's names; index order.
std::vector<std::string> stored_entry_names(const std::filesystem::path& path, zip_t* archive);

}  // namespace zl::install
