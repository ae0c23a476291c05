/*
 * Opens archives and entries through libzip and answers questions about an entry's name, size and
 * mode by index. The functions taking a raw zip_t* borrow it, while the opened handles go back in
 * owners that close them.
 */
#include "install_manager/zip_handles.hpp"

#include <limits>

#include "install_manager/zip_raw_names.hpp"

namespace zl::install {

Result<ZipArchive> open_zip_archive(const std::filesystem::path& path) {
  int code = 0;
  zip_t* archive = zip_open(path.c_str(), ZIP_RDONLY, &code);
  if (archive == nullptr) {
    // The message text belongs to the error object, so it is copied into a string before
    // zip_error_fini releases it.
    zip_error_t error;
    zip_error_init_with_code(&error, code);
    std::string text = zip_error_strerror(&error);
    zip_error_fini(&error);
    return fail(text);
  }
  return ZipArchive(archive);
}

// The entry reads through the archive, so the ZipArchive has to outlive the returned ZipEntry.
Result<ZipEntry> open_zip_entry(zip_t* archive, std::uint64_t index) {
  zip_file_t* entry = zip_fopen_index(archive, index, 0);
  if (entry == nullptr) return fail(zip_strerror(archive));
  return ZipEntry(entry);
}

std::string zip_entry_name(zip_t* archive, std::uint64_t index) {
  // ZIP_FL_ENC_RAW keeps the stored bytes.
  const char* name = zip_get_name(archive, index, ZIP_FL_ENC_RAW);
  return name == nullptr ? std::string() : std::string(name);
}

std::uint64_t zip_entry_count(zip_t* archive) {
  zip_int64_t count = zip_get_num_entries(archive, 0);
  // A negative count becomes 0, so loops over the entries do not run; a plain cast would turn -1
  // into 2^64 - 1.
  return count < 0 ? 0 : static_cast<std::uint64_t>(count);
}

std::uint64_t zip_content_bytes(zip_t* archive) {
  std::uint64_t bytes = 0;
  const std::uint64_t count = zip_entry_count(archive);
  for (std::uint64_t index = 0; index < count; ++index) {
    zip_stat_t stat;
    zip_stat_init(&stat);
    // An entry that cannot be queried or declares no size adds nothing to the sum.
    if (zip_stat_index(archive, index, 0, &stat) == 0 && (stat.valid & ZIP_STAT_SIZE) != 0) {
      // Held at the largest value rather than wrapping past it.
      bytes = stat.size > std::numeric_limits<std::uint64_t>::max() - bytes
                  ? std::numeric_limits<std::uint64_t>::max()
                  : bytes + stat.size;
    }
  }
  return bytes;
}

std::optional<std::uint64_t> zip_entry_size(zip_t* archive, std::uint64_t index) {
  zip_stat_t stat;
  zip_stat_init(&stat);
  if (zip_stat_index(archive, index, 0, &stat) != 0 || (stat.valid & ZIP_STAT_SIZE) == 0) {
    return std::nullopt;
  }
  return stat.size;
}

std::optional<std::uint32_t> zip_entry_unix_mode(zip_t* archive, std::uint64_t index) {
  zip_uint8_t made_by = 0;
  zip_uint32_t attributes = 0;
  if (zip_file_get_external_attributes(archive, index, 0, &made_by, &attributes) != 0 ||
      made_by != ZIP_OPSYS_UNIX) {
    return std::nullopt;
  }
  // The high 16 bits hold the mode: attributes of 0x81ED0000 give 0x81ED, octal 100755, a regular
  // file with permissions 755.
  const std::uint32_t mode = attributes >> 16;
  if (mode == 0) return std::nullopt;
  return mode;
}

std::vector<std::string> stored_entry_names(const std::filesystem::path& path, zip_t* archive) {
  const std::uint64_t count = zip_entry_count(archive);
  // Callers match names to libzip's indices, so the direct reading is taken only when both sides
  // count the same number of entries.
  if (auto raw = read_raw_entry_names(path); raw && raw->size() == count) return *raw;
  std::vector<std::string> names;
  for (std::uint64_t index = 0; index < count; ++index)
    names.push_back(zip_entry_name(archive, index));
  return names;
}

}  // namespace zl::install
