#pragma once
// File operations whose failures callers branch on by Win32 code: move
// (MoveFileExW), copy (CopyFileExW), removal, and the "is this file in use"
// probe (CreateFileW for writing). A failure's message is the bare system
// error text "<message> (os error N)"; its os_code is the Win32-style code
// (ETXTBSY -> 32 and EBUSY -> 33, the sharing and lock violations; ENOENT ->
// 2; EACCES -> 5; EXDEV -> 17; EEXIST -> 183; see os_error.hpp). Safe from
// any thread.

#include <filesystem>

#include "model/result.hpp"

namespace zl::platform {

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

  // Opens an existing file for writing (no creation, no truncation) and
  // closes it again: 32 when the file is a running program (in use).
  virtual Status open_existing_for_write(const std::filesystem::path& path) = 0;
};

// The process-wide file operations: the Linux ones unless a test installed a
// double with ScopedOverride<FileOps>.
FileOps& file_ops();

// The Linux file operations themselves, whatever double is installed (the
// double delegates the calls it does not fail to them).
FileOps& linux_file_ops();

}  // namespace zl::platform
