#pragma once
// File operations: move (MoveFileExW), copy (CopyFileExW), removal, the "is
// this file in use" probes, and the descriptor-level calls of the install
// path (status, open, read, write, mode, flush), so that a test double can
// fail any of them. A failure's message is the bare system error text
// "<message> (os error N)"; its os_code is the Win32-style code (ETXTBSY ->
// 32 and EBUSY -> 33, the sharing and lock violations; ENOENT -> 2; EACCES
// -> 5; EXDEV -> 17; EEXIST -> 183; see os_error.hpp). Safe from any thread.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "model/result.hpp"
#include "platform/unique_fd.hpp"

namespace zl::platform {

enum class FileType { regular, directory, symlink, other };

struct FileStatus {
  FileType type = FileType::other;
  std::uint64_t size = 0;
  unsigned mode = 0;  // the permission bits (07777)
};

class FileOps {
 public:
  virtual ~FileOps() = default;

  // MoveFileExW(from, to, replace_existing ? MOVEFILE_REPLACE_EXISTING : 0):
  // renames a file or folder within one file system (17 across file
  // systems). Without replace_existing an existing target fails with 183.
  virtual Status move(const std::filesystem::path& from, const std::filesystem::path& to,
                      bool replace_existing) = 0;

  // CopyFileExW(from, to): the contents and permission bits of the file
  // (following symbolic links); a file at `to` is replaced.
  virtual Status copy_file(const std::filesystem::path& from, const std::filesystem::path& to) = 0;

  // DeleteFileW: removes one file or symbolic link (not a folder).
  virtual Status remove_file(const std::filesystem::path& path) = 0;

  // Removes a folder with everything in it; symbolic links inside are
  // removed, never followed. A missing folder fails with 2.
  virtual Status remove_tree(const std::filesystem::path& path) = 0;

  // Removes whatever the path names: a file, a symbolic link itself (never
  // what it leads to) or a folder with everything in it. Nothing there is
  // no failure.
  virtual Status remove_entry(const std::filesystem::path& path) = 0;

  // SHCreateDirectoryExW: creates the folder and any missing folders above
  // it; a folder already there (or a link to one) is no failure.
  virtual Status make_folders(const std::filesystem::path& path) = 0;

  // Copies a symbolic link as a link (the text it holds), never what it
  // leads to; a file at `to` fails with 183.
  virtual Status copy_link(const std::filesystem::path& from, const std::filesystem::path& to) = 0;

  // chmod: sets the permission bits of what the path names (links followed).
  virtual Status set_path_mode(const std::filesystem::path& path, unsigned mode) = 0;

  // Opens an existing file for writing (no creation, no truncation) and
  // closes it again: 32 when the file is a running program (in use).
  virtual Status open_existing_for_write(const std::filesystem::path& path) = 0;

  // True when another process has the file open or is running it.
  virtual bool open_in_other_process(const std::filesystem::path& path) = 0;

  // The metadata of the file a path names (links followed).
  virtual Result<FileStatus> status(const std::filesystem::path& path) = 0;

  // Opens an existing regular file for reading. Never blocks on a named pipe
  // or device: anything but a regular file is refused (a folder with
  // EISDIR, anything else with EINVAL).
  virtual Result<UniqueFd> open_read(const std::filesystem::path& path) = 0;

  // Creates or truncates a regular file for writing with the permission bits
  // `mode` (for a new file). A symbolic link at the path is not followed
  // (ELOOP), and nothing but a regular file is written to (as open_read). A
  // file that does not exist yet costs one call: it is created exclusively,
  // so it can only be a new regular file.
  virtual Result<UniqueFd> open_write(const std::filesystem::path& path, unsigned mode) = 0;

  // Opens a regular file for appending, created when missing; a symbolic
  // link at the path is not followed (ELOOP), a named pipe or device is
  // refused without blocking (as open_read).
  virtual Result<UniqueFd> open_append(const std::filesystem::path& path) = 0;

  // Opens a regular file for writing at chosen offsets, created (with the
  // permission bits `mode`) when missing and its content kept: a symbolic
  // link at the path is not followed (ELOOP), a named pipe or device is
  // refused without blocking (as open_read).
  virtual Result<UniqueFd> open_keep(const std::filesystem::path& path, unsigned mode) = 0;

  // Creates a file that must not exist yet (O_CREAT | O_EXCL | O_NOFOLLOW):
  // whatever is at the path, a link included, fails with EEXIST (183).
  virtual Result<UniqueFd> create_new(const std::filesystem::path& path, unsigned mode) = 0;

  // Reads up to `size` bytes; 0 at the end of the file. EINTR is retried.
  virtual Result<std::size_t> read(const UniqueFd& file, char* buffer, std::size_t size) = 0;

  // pread: reads up to `size` bytes at `offset` (fewer only at the end of
  // the file); the file position is not used. EINTR is retried.
  virtual Result<std::size_t> read_at(const UniqueFd& file, std::uint64_t offset, char* buffer,
                                      std::size_t size) = 0;

  // Writes every byte (short writes continued, EINTR retried).
  virtual Status write_all(const UniqueFd& file, std::string_view bytes) = 0;

  // pwrite: writes every byte at `offset` (short writes continued, EINTR
  // retried); the file position is not used, so threads may share the file.
  virtual Status write_at(const UniqueFd& file, std::uint64_t offset, std::string_view bytes) = 0;

  // ftruncate: sets the file's length (zeros where it grows).
  virtual Status set_length(const UniqueFd& file, std::uint64_t length) = 0;

  // fchmod: sets the file's permission bits.
  virtual Status set_mode(const UniqueFd& file, unsigned mode) = 0;

  // fsync: flushes the file's data and metadata to the disk.
  virtual Status sync(const UniqueFd& file) = 0;

  // fallocate: reserves the disk blocks of the first `length` bytes of an
  // existing regular file (no creation, links not followed), so that writing
  // them later needs no allocation; the file grows to `length` when shorter
  // and its bytes stay as they were (zeros where it grows). A file system
  // without the call fails with EOPNOTSUPP.
  virtual Status reserve(const std::filesystem::path& path, std::uint64_t length) = 0;
};

// The process-wide file operations: the Linux ones unless a test installed a
// double with ScopedOverride<FileOps>.
FileOps& file_ops();

// The whole of a small regular file, read through file_ops() (so never
// waiting on a named pipe: anything but a regular file is refused); nullopt
// when it cannot be read.
std::optional<std::string> read_regular_file(const std::filesystem::path& path);

// The Linux file operations themselves, whatever double is installed (the
// double delegates the calls it does not fail to them).
FileOps& linux_file_ops();

}  // namespace zl::platform
