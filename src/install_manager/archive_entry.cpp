/*
 * Puts archive entries on disk below a folder. write_archive_entry makes a folder itself and sends
 * a file on to write_file_entry, with read_zip_entry wrapped as the source of its bytes; another
 * source can be plugged in the same way. The source pushes chunks into a sink that counts and
 * writes them, and a failure on either side travels back through both. Targets are taken as given,
 * so names must pass safe_entry_path before a target is built from them.
 */
#include "install_manager/archive_entry.hpp"

#include <cerrno>
#include <string>
#include <system_error>
#include <vector>

#include "install_manager/path_inside.hpp"
#include "install_manager/path_separator.hpp"
#include "platform/file_ops.hpp"
#include "platform/os_error.hpp"

namespace zl::install {
namespace {

Error prefixed(std::string_view prefix, const std::string& text, int code = 0) {
  return fail(std::string(prefix) + text, code);
}

// Carries the os_code over, so that the cause can still be told apart once the text has its
// prefix.
Error prefixed(std::string_view prefix, const Error& error) {
  return prefixed(prefix, error.message, error.os_code);
}

Status create_folders(const std::filesystem::path& folder, std::string_view prefix) {
  if (auto created = platform::file_ops().make_folders(folder); !created) {
    return prefixed(prefix, created.error());
  }
  return {};
}

}  // namespace

bool is_directory_entry(std::string_view name) {
  return !name.empty() && is_separator(name.back());
}

std::optional<std::filesystem::path> safe_entry_path(std::string_view name) {
  auto relative = path_inside_folder(name, ParentSteps::within_folder);
  if (!relative) return std::nullopt;
  return relative->lexically_normal();
}

// For example, 04777 becomes 0775 and a read-only 0444 becomes 0644.
unsigned file_mode_from_archive(std::uint32_t unix_mode) { return (unix_mode & 0775u) | 0600u; }

// The owner also gets the execute bit, without which nothing could be created inside the folder:
// 0644 becomes 0744.
unsigned folder_mode_from_archive(std::uint32_t unix_mode) { return (unix_mode & 0775u) | 0700u; }

Status write_archive_entry(zip_file_t* entry, bool is_directory,
                           const std::filesystem::path& target, std::string_view prefix,
                           std::optional<std::uint32_t> unix_mode,
                           std::optional<std::uint64_t> declared_size) {
  if (is_directory) {
    if (auto created = create_folders(target, prefix); !created) return created;
    if (!unix_mode) return {};
    if (auto set = platform::file_ops().set_path_mode(target, folder_mode_from_archive(*unix_mode));
        !set) {
      return prefixed(prefix, set.error());
    }
    return {};
  }
  return write_file_entry(
      [entry, prefix](const EntryBytesSink& sink) { return read_zip_entry(entry, prefix, sink); },
      target, prefix, unix_mode, declared_size);
}

Status read_zip_entry(zip_file_t* entry, std::string_view prefix, const EntryBytesSink& sink) {
  // One buffer per thread, reused for every entry (no per-file allocation).
  thread_local std::vector<char> buffer(256 * 1024);
  for (;;) {
    zip_int64_t got = zip_fread(entry, buffer.data(), buffer.size());
    if (got < 0) return prefixed(prefix, zip_file_strerror(entry));
    if (got == 0) return {};
    // The view points into the thread's buffer and holds only until the next read, so a sink that
    // keeps bytes must copy them, and it must not read another entry through this function
    // meanwhile.
    if (auto passed = sink({buffer.data(), static_cast<std::size_t>(got)}); !passed) return passed;
  }
}

Status write_file_entry(const EntryBytesSource& source, const std::filesystem::path& target,
                        std::string_view prefix, std::optional<std::uint32_t> unix_mode,
                        std::optional<std::uint64_t> declared_size, MadeFolders* made) {
  if (target.has_parent_path()) {
    const std::filesystem::path parent = target.parent_path();
    // Only the direct parent is looked up and recorded, not the folders above it, which are made
    // along with it.
    if (made == nullptr || !made->contains(parent.native())) {
      if (auto created = create_folders(parent, prefix); !created) return created;
      if (made != nullptr) made->insert(parent.native());
    }
  }
  auto& files = platform::file_ops();
  auto file = files.open_write(target, 0644);
  // A link left at the target is replaced by the regular file, never followed.
  if (!file && file.error().os_code == platform::win32_code_from_errno(ELOOP)) {
    std::error_code ignored;
    // ELOOP can also come from links among the parent folders; only a link at the target itself is
    // removed, and the opening is tried just once more.
    if (std::filesystem::is_symlink(std::filesystem::symlink_status(target, ignored))) {
      (void)files.remove_file(target);
      file = files.open_write(target, 0644);
    }
  }
  if (!file) return prefixed(prefix, file.error());
  std::uint64_t written = 0;
  auto sent = source([&](std::string_view bytes) -> Status {
    written += bytes.size();
    // Tested before the chunk is written: with a declared size of 10 and two chunks of 8, the
    // first is written and the second, bringing the count to 16, is refused whole.
    if (declared_size && written > *declared_size) {
      return prefixed(prefix, std::string(kEntryPastDeclaredSize));
    }
    if (auto wrote = files.write_all(*file, bytes); !wrote) return prefixed(prefix, wrote.error());
    return {};
  });
  if (!sent) return sent;
  // Set after the bytes, so that a file a patch overwrites gets the new bits too.
  if (unix_mode) {
    if (auto moded = files.set_mode(*file, file_mode_from_archive(*unix_mode)); !moded) {
      return prefixed(prefix, moded.error());
    }
  }
  // Closing can report a write error that the system held back until then, so its result counts as
  // part of the writing.
  if (auto closed = file->close(); !closed) return prefixed(prefix, closed.error());
  return {};
}

}  // namespace zl::install
