/*
 * Builds ZIP archives for tests in two ways. make_zip lays out the bytes by hand: each entry's
 * local header, name and data go to one buffer while its directory record goes to another, which
 * is appended before the closing record. write_deflated_zip leaves layout, checksums and
 * compression to libzip and does not use unix_mode.
 */
#include "support/zip_fixture.hpp"

#include <zip.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <stdexcept>

namespace zl::test {
namespace {

std::uint32_t crc32(const std::string& data) {
  static const std::array<std::uint32_t, 256> table = [] {
    std::array<std::uint32_t, 256> t{};
    for (std::uint32_t i = 0; i < 256; ++i) {
      std::uint32_t c = i;
      for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      t[i] = c;
    }
    return t;
  }();
  std::uint32_t crc = 0xFFFFFFFFu;
  // The unsigned type keeps bytes above 0x7F from turning negative before they pick a table entry.
  // Empty data gives 0, because the two inversions cancel.
  for (unsigned char byte : data) crc = table[(crc ^ byte) & 0xFF] ^ (crc >> 8);
  return crc ^ 0xFFFFFFFFu;
}

// Low byte first, as ZIP requires; bits above the lowest 16 are dropped. Through put32, 0x04034b50
// becomes the bytes 50 4B 03 04.
void put16(std::string& out, std::uint32_t value) {
  out.push_back(static_cast<char>(value & 0xFF));
  out.push_back(static_cast<char>((value >> 8) & 0xFF));
}
void put32(std::string& out, std::uint32_t value) {
  put16(out, value & 0xFFFF);
  put16(out, value >> 16);
}

}  // namespace

std::string make_zip(const std::vector<ZipFixtureEntry>& entries) {
  std::string out;
  std::string central;
  for (const ZipFixtureEntry& entry : entries) {
    // Taken before the header is added, because the directory must point at its start. A first
    // entry named "a" holding "hi" takes 30 + 1 + 2 bytes, so the next offset is 33.
    const auto offset = static_cast<std::uint32_t>(out.size());
    const std::uint32_t crc = crc32(entry.data);
    const auto size = static_cast<std::uint32_t>(entry.data.size());
    put32(out, 0x04034b50);
    put16(out, 20);
    put16(out, 0);  // flags
    put16(out, 0);  // stored
    put16(out, 0);
    put16(out, 0x21);  // 1980-01-01
    put32(out, crc);
    put32(out, size);
    put32(out, size);
    put16(out, static_cast<std::uint32_t>(entry.name.size()));
    put16(out, 0);
    out += entry.name;
    out += entry.data;

    put32(central, 0x02014b50);
    put16(central, entry.unix_mode != 0 ? (3u << 8) | 20 : 20);  // made by Unix when a mode is set
    put16(central, 20);
    put16(central, 0);
    put16(central, 0);
    put16(central, 0);
    put16(central, 0x21);
    put32(central, crc);
    put32(central, size);
    put32(central, size);
    put16(central, static_cast<std::uint32_t>(entry.name.size()));
    put16(central, 0);
    put16(central, 0);
    put16(central, 0);
    put16(central, 0);
    // The upper half of this field carries the Unix mode: 0120777 is 0xA1FF and becomes
    // 0xA1FF0000.
    put32(central, entry.unix_mode << 16);
    put32(central, offset);
    central += entry.name;
  }
  const auto central_offset = static_cast<std::uint32_t>(out.size());
  out += central;
  put32(out, 0x06054b50);
  put16(out, 0);
  put16(out, 0);
  put16(out, static_cast<std::uint32_t>(entries.size()));
  put16(out, static_cast<std::uint32_t>(entries.size()));
  put32(out, static_cast<std::uint32_t>(central.size()));
  put32(out, central_offset);
  put16(out, 0);
  return out;
}

void write_zip(const std::filesystem::path& path, const std::vector<ZipFixtureEntry>& entries) {
  std::filesystem::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary | std::ios::trunc) << make_zip(entries);
}

void write_deflated_zip(const std::filesystem::path& path,
                        const std::vector<ZipFixtureEntry>& entries) {
  std::filesystem::create_directories(path.parent_path());
  int code = 0;
  zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
  if (archive == nullptr) throw std::runtime_error("zip_open failed");
  for (const ZipFixtureEntry& entry : entries) {
    // The final 0 leaves the buffer with the caller, and libzip reads it at zip_close, so entries
    // must stay alive and unchanged until then.
    zip_source_t* source = zip_source_buffer(archive, entry.data.data(), entry.data.size(), 0);
    zip_int64_t index =
        zip_file_add(archive, entry.name.c_str(), source, ZIP_FL_ENC_RAW | ZIP_FL_OVERWRITE);
    if (index < 0) {
      // libzip takes over the source only when the add succeeds, so after a failure it is freed
      // here.
      zip_source_free(source);
      zip_discard(archive);
      throw std::runtime_error("zip_file_add failed");
    }
    zip_set_file_compression(archive, static_cast<zip_uint64_t>(index), ZIP_CM_DEFLATE, 9);
  }
  if (zip_close(archive) != 0) {
    // A failed zip_close leaves the archive open, so it still has to be discarded.
    zip_discard(archive);
    throw std::runtime_error("zip_close failed");
  }
}

std::vector<ZipFixtureEntry> numbered_entries(std::size_t n) {
  std::vector<ZipFixtureEntry> entries;
  for (std::size_t i = 0; i < n; ++i) {
    char name[32];
    // The width pads but does not cut: 7 gives f007.txt and 1000 gives f1000.txt, so names sort in
    // index order only up to 999.
    std::snprintf(name, sizeof name, "f%03zu.txt", i);
    entries.push_back({name, name});
  }
  return entries;
}

}  // namespace zl::test
