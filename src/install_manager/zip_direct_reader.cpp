/*
 * Reads single zip entries straight from the archive file and hands their bytes to a sink, leaving
 * to libzip what it cannot read or confirm. A successful locate must come before each read: it
 * sets the current entry, checks the local header and fills the input buffer, often with the first
 * data too. Both read paths draw on next_input, which moves through the compressed data, and check
 * the CRC at the end. An answer of use_libzip can come after bytes have reached the sink, and
 * those are not taken back.
 */
#include "install_manager/zip_direct_reader.hpp"

#include <algorithm>
#include <utility>

#include "platform/file_ops.hpp"

namespace zl::install {
namespace {

constexpr std::size_t kBufferBytes = 256 * 1024;
constexpr std::size_t kLocalHeaderBytes = 30;
constexpr std::uint32_t kLocalSignature = 0x04034b50;
constexpr std::uint16_t kStored = 0;
constexpr std::uint16_t kDeflated = 8;
constexpr std::uint16_t kEncrypted = 1;
// Room for a local extra field longer than the directory's, so that a small
// entry is still read with one call.
constexpr std::size_t kExtraSlack = 64;

// Goes from the last byte to the first, so the bytes 50 4b 03 04 give 0x04034b50. Widths up to 4
// fit the result.
std::uint32_t read_le(const char* bytes, int width) {
  std::uint32_t value = 0;
  for (int i = width - 1; i >= 0; --i) value = (value << 8) | static_cast<unsigned char>(bytes[i]);
  return value;
}

// A default view has a null pointer, for which crc32 answers its start value; the readers begin
// with that.
std::uint32_t crc_of(std::uint32_t crc, std::string_view bytes) {
  return static_cast<std::uint32_t>(
      crc32(crc, reinterpret_cast<const Bytef*>(bytes.data()), static_cast<uInt>(bytes.size())));
}

}  // namespace

ZipDirectReader::ZipDirectReader(platform::UniqueFd archive, std::uint64_t archive_size)
    : archive_(std::move(archive)),
      archive_size_(archive_size),
      input_(kBufferBytes),
      output_(kBufferBytes) {
  // Negative window bits select raw deflate, as zip entries carry no zlib header. The state is set
  // up once and reset for each entry.
  inflater_ready_ = inflateInit2(&inflater_, -MAX_WBITS) == Z_OK;
}

ZipDirectReader::~ZipDirectReader() {
  if (inflater_ready_) inflateEnd(&inflater_);
}

bool ZipDirectReader::can_read(const ZipDirectoryEntry& entry) {
  if ((entry.flags & kEncrypted) != 0) return false;
  // Stored bytes are passed on unchanged, so the two sizes must agree.
  if (entry.method == kStored) return entry.compressed_size == entry.size;
  return entry.method == kDeflated;
}

bool ZipDirectReader::locate(const ZipDirectoryEntry& entry) {
  // Only the pointer is kept, so the entry must outlive the reads that follow.
  entry_ = &entry;
  consumed_ = 0;
  buffered_ = 0;
  if (!can_read(entry) || (entry.method == kDeflated && !inflater_ready_)) return false;
  const std::uint64_t offset = entry.local_header_offset;
  // The offset is compared first because the unsigned subtraction would wrap for an offset past
  // the end.
  if (offset > archive_size_ || archive_size_ - offset < kLocalHeaderBytes) return false;
  // A name of 8 bytes and 500 compressed bytes ask for 30 + 8 + 64 + 500 = 602 bytes, so header
  // and data arrive together.
  const std::uint64_t wanted = kLocalHeaderBytes + entry.name.size() + kExtraSlack +
                               std::min<std::uint64_t>(entry.compressed_size, input_.size());
  const auto length = static_cast<std::size_t>(
      std::min<std::uint64_t>({wanted, input_.size(), archive_size_ - offset}));
  auto got = platform::file_ops().read_at(archive_, offset, input_.data(), length);
  if (!got || *got < kLocalHeaderBytes || read_le(input_.data(), 4) != kLocalSignature)
    return false;
  buffered_from_ = offset;
  buffered_ = *got;
  // The lengths of name and extra field come from the local header, as its extra field may differ
  // from the directory's. A header at 1000 with lengths 8 and 20 puts the data at 1058.
  data_offset_ =
      offset + kLocalHeaderBytes + read_le(input_.data() + 26, 2) + read_le(input_.data() + 28, 2);
  return data_offset_ <= archive_size_ && archive_size_ - data_offset_ >= entry.compressed_size;
}

Result<std::string_view> ZipDirectReader::next_input() {
  const std::uint64_t left = entry_->compressed_size - consumed_;
  if (left == 0) return std::string_view();
  const std::uint64_t at = data_offset_ + consumed_;
  // Data already read along with the header is used first; the file is read again only when the
  // position lies outside the buffer.
  if (at < buffered_from_ || at >= buffered_from_ + buffered_) {
    const auto length = static_cast<std::size_t>(std::min<std::uint64_t>(left, input_.size()));
    auto got = platform::file_ops().read_at(archive_, at, input_.data(), length);
    buffered_from_ = at;
    buffered_ = got ? *got : 0;
    // A read error is left to libzip as well, which words it.
    if (buffered_ == 0) return std::string_view();
  }
  const auto start = static_cast<std::size_t>(at - buffered_from_);
  const auto length = static_cast<std::size_t>(std::min<std::uint64_t>(left, buffered_ - start));
  consumed_ += length;
  return std::string_view(input_.data() + start, length);
}

Result<ZipDirectReader::Read> ZipDirectReader::read(const EntryBytesSink& sink) {
  return entry_->method == kStored ? read_stored(sink) : read_deflated(sink);
}

Result<ZipDirectReader::Read> ZipDirectReader::read_stored(const EntryBytesSink& sink) {
  std::uint32_t crc = crc_of(0, {});
  while (consumed_ < entry_->compressed_size) {
    auto bytes = next_input();
    if (!bytes) return bytes.error();
    // Input was still due here, so an empty view means the read failed or the file ended early.
    if (bytes->empty()) return Read::use_libzip;
    if (auto passed = sink(*bytes); !passed) return passed.error();
    crc = crc_of(crc, *bytes);
  }
  return crc == entry_->crc ? Read::whole : Read::use_libzip;
}

Result<ZipDirectReader::Read> ZipDirectReader::read_deflated(const EntryBytesSink& sink) {
  if (inflateReset(&inflater_) != Z_OK) return Read::use_libzip;
  std::uint32_t crc = crc_of(0, {});
  std::uint64_t produced = 0;
  // inflateReset leaves the input fields alone, so what an earlier entry left over is dropped
  // here.
  inflater_.avail_in = 0;
  for (;;) {
    // New input is fetched only once the old is used up, because next_input may overwrite the
    // buffer that next_in points into.
    if (inflater_.avail_in == 0 && consumed_ < entry_->compressed_size) {
      auto bytes = next_input();
      if (!bytes) return bytes.error();
      if (bytes->empty()) return Read::use_libzip;
      inflater_.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes->data()));
      inflater_.avail_in = static_cast<uInt>(bytes->size());
    }
    inflater_.next_out = reinterpret_cast<Bytef*>(output_.data());
    inflater_.avail_out = static_cast<uInt>(output_.size());
    const int status = inflate(&inflater_, Z_NO_FLUSH);
    const std::size_t out = output_.size() - inflater_.avail_out;
    if (out > 0) {
      produced += out;
      // Tested before the sink is called, so it never receives more bytes than the directory
      // announces.
      if (produced > entry_->size) return Read::use_libzip;
      const std::string_view bytes(output_.data(), out);
      if (auto passed = sink(bytes); !passed) return passed.error();
      crc = crc_of(crc, bytes);
    }
    if (status == Z_STREAM_END) break;
    // Z_BUF_ERROR only says that no progress was possible, and with compressed data left the loop
    // can go on.
    if (status == Z_BUF_ERROR && inflater_.avail_in == 0 && consumed_ < entry_->compressed_size) {
      continue;
    }
    if (status != Z_OK) return Read::use_libzip;
    if (out == 0 && inflater_.avail_in == 0 && consumed_ >= entry_->compressed_size) {
      return Read::use_libzip;  // the data ends before the deflate stream does
    }
  }
  // The stream's own end is not enough: both the length and the CRC must match the directory.
  return produced == entry_->size && crc == entry_->crc ? Read::whole : Read::use_libzip;
}

}  // namespace zl::install
