/*
 * Finds the end record near the end of the archive, follows it (or its ZIP64 counterpart) to the
 * central directory, and turns each record there into a ZipDirectoryEntry. The path overloads only
 * supply a way to read bytes at an offset; the parsing sits in the overload that takes a size and
 * a reader. A structural mismatch gives up the whole result rather than returning some of the
 * entries.
 */
#include "install_manager/zip_raw_names.hpp"

#include <algorithm>
#include <cstdint>

#include "platform/file_ops.hpp"

namespace zl::install {
namespace {

// The signatures are written as little-endian numbers: 0x06054b50 stands in the file as the bytes
// 50 4B 05 06.
constexpr std::uint32_t kEndSignature = 0x06054b50;
constexpr std::uint32_t kZip64LocatorSignature = 0x07064b50;
constexpr std::uint32_t kZip64EndSignature = 0x06064b50;
constexpr std::uint32_t kCentralSignature = 0x02014b50;

// Starts at the highest byte and shifts down to the lowest, so the bytes 34 12 give 0x1234. The
// caller must have checked that `width` bytes exist at `at`.
std::uint64_t read_le(const std::string& bytes, std::size_t at, int width) {
  std::uint64_t value = 0;
  for (int i = width - 1; i >= 0; --i)
    value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
  return value;
}

// The ZIP64 extended information (header 0x0001) holds, in this order, the
// sizes and the offset whose 32-bit fields are all ones.
void apply_zip64_extra(const std::string& bytes, std::size_t at, std::size_t length,
                       ZipDirectoryEntry& entry) {
  const std::size_t end = at + length;
  // Walks the id/size/data blocks until the ZIP64 one turns up. A block that claims to reach past
  // the end stops the walk and leaves the entry as it was.
  while (at + 4 <= end) {
    const std::uint64_t id = read_le(bytes, at, 2);
    const std::size_t size = read_le(bytes, at + 2, 2);
    const std::size_t data = at + 4;
    if (data + size > end) return;
    if (id == 1) {
      std::size_t field = data;
      for (std::uint64_t* value :
           {&entry.size, &entry.compressed_size, &entry.local_header_offset}) {
        // A field that fitted in 32 bits has no 8-byte value here and must not advance `field`.
        // With size and offset all ones but compressed_size 4096, the first 8 bytes go to size and
        // the next 8 to the offset.
        if (*value != 0xFFFFFFFFu) continue;
        if (field + 8 > data + size) return;
        *value = read_le(bytes, field, 8);
        field += 8;
      }
      return;
    }
    at = data + size;
  }
}

std::optional<std::vector<std::string>> names_of(
    const std::optional<std::vector<ZipDirectoryEntry>>& entries) {
  if (!entries) return std::nullopt;
  std::vector<std::string> names;
  names.reserve(entries->size());
  for (const ZipDirectoryEntry& entry : *entries) names.push_back(entry.name);
  return names;
}

}  // namespace

std::optional<std::vector<ZipDirectoryEntry>> read_zip_directory(
    const std::filesystem::path& archive) {
  auto& files = platform::file_ops();
  auto in = files.open_read(archive);
  if (!in) return std::nullopt;
  auto status = files.status(archive);
  if (!status) return std::nullopt;
  return read_zip_directory(status->size,
                            [&](std::uint64_t offset, std::size_t length, std::string& out) {
                              out.assign(length, '\0');
                              // A short read counts as a failure, so the parser never takes the
                              // zero filling for file content.
                              auto got = files.read_at(*in, offset, out.data(), length);
                              return got && *got == length;
                            });
}

std::optional<std::vector<std::string>> read_raw_entry_names(const std::filesystem::path& archive) {
  return names_of(read_zip_directory(archive));
}

std::optional<std::vector<std::string>> read_raw_entry_names(std::uint64_t file_size,
                                                             const ReadBytesAt& read_at) {
  return names_of(read_zip_directory(file_size, read_at));
}

std::optional<std::vector<ZipDirectoryEntry>> read_zip_directory(std::uint64_t file_size,
                                                                 const ReadBytesAt& read_at) {
  if (file_size < 22) return std::nullopt;
  // The end record has 22 fixed bytes and a comment of up to 65535, so it must begin within the
  // last 65557 bytes.
  const std::uint64_t tail_size = std::min<std::uint64_t>(file_size, 22 + 65535);
  std::string tail;
  if (!read_at(file_size - tail_size, tail_size, tail)) return std::nullopt;
  std::size_t end = std::string::npos;
  // Searches backwards, so the last signature wins. The first position tried is tail.size() - 22,
  // the last where a full record fits: 78 for a tail of 100 bytes.
  for (std::size_t at = tail.size() - 22 + 1; at-- > 0;) {
    if (read_le(tail, at, 4) == kEndSignature) {
      end = at;
      break;
    }
  }
  if (end == std::string::npos) return std::nullopt;
  std::uint64_t count = read_le(tail, end + 10, 2);
  std::uint64_t directory_size = read_le(tail, end + 12, 4);
  std::uint64_t directory_offset = read_le(tail, end + 16, 4);
  const std::uint64_t end_offset = file_size - tail_size + end;
  // All ones in a field means the real value is in the ZIP64 record, whose 20-byte locator stands
  // directly before the end record. Without a locator the values are taken as they are; with one,
  // an unreadable record fails the reading.
  if ((count == 0xFFFF || directory_size == 0xFFFFFFFF || directory_offset == 0xFFFFFFFF) &&
      end_offset >= 20) {
    std::string locator;
    if (read_at(end_offset - 20, 20, locator) && read_le(locator, 0, 4) == kZip64LocatorSignature) {
      std::string record;
      if (!read_at(read_le(locator, 8, 8), 56, record) ||
          read_le(record, 0, 4) != kZip64EndSignature) {
        return std::nullopt;
      }
      count = read_le(record, 32, 8);
      directory_size = read_le(record, 40, 8);
      directory_offset = read_le(record, 48, 8);
    }
  }
  // Subtracting after the first comparison avoids the overflow that offset + size could have with
  // 64-bit values. It also keeps the buffer read next no larger than the file.
  if (directory_offset > file_size || directory_size > file_size - directory_offset)
    return std::nullopt;
  std::string directory;
  if (!read_at(directory_offset, static_cast<std::size_t>(directory_size), directory))
    return std::nullopt;
  std::vector<ZipDirectoryEntry> entries;
  // The count comes from the file and may be huge, so the reservation is capped by how many
  // 46-byte fixed headers fit: at most 10 for a directory of 460 bytes.
  entries.reserve(static_cast<std::size_t>(std::min<std::uint64_t>(count, directory.size() / 46)));
  std::size_t at = 0;
  for (std::uint64_t index = 0; index < count; ++index) {
    // The step at the end of the loop may carry `at` past the directory, which is caught here
    // before the next record is read.
    if (at + 46 > directory.size() || read_le(directory, at, 4) != kCentralSignature)
      return std::nullopt;
    const std::size_t name_length = read_le(directory, at + 28, 2);
    const std::size_t extra_length = read_le(directory, at + 30, 2);
    const std::size_t comment_length = read_le(directory, at + 32, 2);
    if (at + 46 + name_length > directory.size()) return std::nullopt;
    ZipDirectoryEntry entry;
    entry.made_by_system = static_cast<std::uint8_t>(read_le(directory, at + 5, 1));
    entry.flags = static_cast<std::uint16_t>(read_le(directory, at + 8, 2));
    entry.method = static_cast<std::uint16_t>(read_le(directory, at + 10, 2));
    entry.crc = static_cast<std::uint32_t>(read_le(directory, at + 16, 4));
    entry.compressed_size = read_le(directory, at + 20, 4);
    entry.size = read_le(directory, at + 24, 4);
    entry.external_attributes = static_cast<std::uint32_t>(read_le(directory, at + 38, 4));
    entry.local_header_offset = read_le(directory, at + 42, 4);
    entry.name = directory.substr(at + 46, name_length);
    const std::size_t extra_at = at + 46 + name_length;
    // The extra field's length is cut to the bytes that are left, so a last record that overstates
    // it is still read within the buffer.
    apply_zip64_extra(
        directory, extra_at,
        std::min(extra_length, directory.size() - std::min(extra_at, directory.size())), entry);
    entries.push_back(std::move(entry));
    at += 46 + name_length + extra_length + comment_length;
  }
  return entries;
}

}  // namespace zl::install
