// Feeds arbitrary bytes, split into lines, to the downloader's header-line
// reader, and each Content-Range value it keeps to the range and total
// readers; a range read back must be the numbers written into it.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "install_manager/download_probe.hpp"
#include "install_manager/download_response_head.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  zl::install::HeaderLineReader reader;
  while (!text.empty()) {
    const auto end = text.find('\n');
    const std::string_view line =
        end == std::string_view::npos ? text : text.substr(0, end + 1);  // with its "\n"
    text.remove_prefix(line.size());
    reader.read(line);
    if (const auto& value = reader.head().content_range) {
      (void)zl::install::content_range_total(*value);
      if (const auto range = zl::install::parse_content_range(*value)) {
        const std::string written =
            "bytes " + std::to_string(range->first) + "-" + std::to_string(range->last) + "/*";
        if (zl::install::parse_content_range(written) != range) std::abort();
      }
    }
  }
  return 0;
}
