// Feeds arbitrary bytes as a ZIP archive to the raw entry-name reader, and
// every name it finds (and the bytes themselves) to the unsafe-path check;
// a name accepted as safe must stay below the extraction folder.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "install_manager/archive_entry.hpp"
#include "install_manager/zip_raw_names.hpp"

namespace {

void check_name(std::string_view name) {
  const auto path = zl::install::safe_entry_path(name);
  if (!path) return;
  if (path->is_absolute() || path->has_root_name() || path->has_root_directory()) std::abort();
  for (const auto& part : *path) {
    if (part == "..") std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto read_at = [&](std::uint64_t offset, std::size_t length, std::string& out) {
    if (offset > size || length > size - offset) return false;
    out.assign(reinterpret_cast<const char*>(data) + offset, length);
    return true;
  };
  if (auto names = zl::install::read_raw_entry_names(size, read_at)) {
    for (const auto& name : *names) check_name(name);
  }
  check_name(std::string_view(reinterpret_cast<const char*>(data), size));
  return 0;
}
