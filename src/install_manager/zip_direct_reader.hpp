#pragma once
// Reading a stored or deflated entry straight from the archive file, with
// positional reads on a descriptor of the reader's own and the central
// directory read once for all readers: what each unpacking worker uses in
// place of a libzip handle of its own, which would seek a shared position
// and hold the whole directory again. Whatever is out of the ordinary (another
// method, encryption, a local header that does not fit, damaged data, a size
// or checksum other than the directory's) is left to libzip, which then reads
// the entry again from its start and words the failure.

#include <zlib.h>

#include <cstdint>
#include <string_view>
#include <vector>

#include "install_manager/archive_entry.hpp"
#include "install_manager/zip_raw_names.hpp"
#include "model/result.hpp"
#include "platform/unique_fd.hpp"

namespace zl::install {

class ZipDirectReader {
 public:
  ZipDirectReader(platform::UniqueFd archive, std::uint64_t archive_size);
  ~ZipDirectReader();
  ZipDirectReader(const ZipDirectReader&) = delete;
  ZipDirectReader& operator=(const ZipDirectReader&) = delete;

  // Whether the entry's method and flags allow reading it here at all.
  static bool can_read(const ZipDirectoryEntry& entry);

  // Finds the entry's data behind its local header; false when libzip must
  // read the entry (nothing was passed on then).
  bool locate(const ZipDirectoryEntry& entry);

  enum class Read { whole, use_libzip };
  // Passes the located entry's bytes to `sink` in order: whole when they
  // came out complete, of the directory's size and CRC. A failure of the
  // sink (or of reading the archive file) is answered as it is.
  Result<Read> read(const EntryBytesSink& sink);

 private:
  Result<Read> read_stored(const EntryBytesSink& sink);
  Result<Read> read_deflated(const EntryBytesSink& sink);
  // The next compressed bytes from the buffer, refilled from the file.
  Result<std::string_view> next_input();

  platform::UniqueFd archive_;
  std::uint64_t archive_size_;
  z_stream inflater_{};
  bool inflater_ready_ = false;
  std::vector<char> input_;
  std::vector<char> output_;
  const ZipDirectoryEntry* entry_ = nullptr;
  std::uint64_t data_offset_ = 0;    // where the entry's data begins in the file
  std::uint64_t buffered_from_ = 0;  // the file offset of input_[0]
  std::size_t buffered_ = 0;         // bytes held in input_
  std::uint64_t consumed_ = 0;       // compressed bytes of the entry passed on
};

}  // namespace zl::install
