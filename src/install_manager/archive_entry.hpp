#pragma once
// Archive entries of game packages and patches: the safety rule for their
// names and the writing of one entry below a folder.

#include <zip.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>

#include "model/result.hpp"

namespace zl::install {

// The entry's relative path, or nothing when the name is unsafe. Names are
// read by Windows rules ("/" and "\" both separate): a NUL, a drive letter,
// a UNC or device prefix, a leading separator, or a ".." that climbs above
// the top make it unsafe. The path answered uses "/" and is lexically
// normalised, so "a/../b" names "b".
std::optional<std::filesystem::path> safe_entry_path(std::string_view name);

// True when the stored name ends with "/" or "\".
bool is_directory_entry(std::string_view name);

// The permission bits an entry's Unix mode gives: for a file (mode & 0775)
// | 0600, for a folder (mode & 0775) | 0700; never setuid, setgid or
// sticky, never writable by others, always usable by the owner.
unsigned file_mode_from_archive(std::uint32_t unix_mode);
unsigned folder_mode_from_archive(std::uint32_t unix_mode);

// Writes the entry (a directory entry creates its folder) to `target`, whose
// missing parents are created first; an existing file is replaced. Nothing
// is ever created as a symbolic link. With a Unix mode the file (after its
// bytes are written) or the folder gets the permission bits above; without
// one a new file is 0644 and an overwritten file keeps its bits. An entry
// whose data runs past `declared_size` stops there with prefix +
// kEntryPastDeclaredSize. Failures: prefix + the system error text, or the
// archive reader's text for damaged data.
inline constexpr std::string_view kEntryPastDeclaredSize =
    "an entry unpacks to more than its declared size";
Status write_archive_entry(zip_file_t* entry, bool is_directory,
                           const std::filesystem::path& target, std::string_view prefix,
                           std::optional<std::uint32_t> unix_mode = std::nullopt,
                           std::optional<std::uint64_t> declared_size = std::nullopt);

// Takes an entry's bytes in order (a failure answered is passed on as is).
using EntryBytesSink = std::function<Status(std::string_view)>;
// Passes an entry's bytes to the sink it is given; its own failures carry
// their prefix already.
using EntryBytesSource = std::function<Status(const EntryBytesSink&)>;

// Passes the bytes libzip reads from an open entry to `sink`; damaged data
// fails with prefix + libzip's text.
Status read_zip_entry(zip_file_t* entry, std::string_view prefix, const EntryBytesSink& sink);

// The folders one unpacking has made or found, so that each is made once
// and an entry in a known folder costs no look-up.
using MadeFolders = std::unordered_set<std::string>;

// write_archive_entry for a file entry whose bytes come from `source`; its
// parents are made unless `made` knows them (and are then added to it).
// Bytes past `declared_size` are never written: the source's sink answers
// prefix + kEntryPastDeclaredSize instead.
Status write_file_entry(const EntryBytesSource& source, const std::filesystem::path& target,
                        std::string_view prefix, std::optional<std::uint32_t> unix_mode,
                        std::optional<std::uint64_t> declared_size = std::nullopt,
                        MadeFolders* made = nullptr);

}  // namespace zl::install
