#pragma once
// The range probe: one GET with "Range: bytes=0-0" whose body is never read.
// Its answer settles the size of the download and whether it is segmented.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "install_manager/download_client.hpp"

namespace zl::install {

// What the probe learned. `reason` is empty for a segmented download, else
// the text that says why a single stream is used (it goes into the log line).
struct ProbeDecision {
  std::uint64_t size = 0;
  bool segmented = false;
  std::string reason;
  bool operator==(const ProbeDecision&) const = default;
};

// The headers of the probe's answer; nullopt when no answer arrived.
struct ProbeAnswer {
  long status = 0;
  std::optional<std::string> content_range;
  std::optional<std::uint64_t> content_length;
};

// The total of a Content-Range value ("bytes 0-0/123" -> 123): the text after
// the last "/" (all of it when there is none), trimmed, read as a decimal
// unsigned 64-bit number with one optional leading "+". nullopt for a value
// that is not visible ASCII (tab allowed), is not such a number, or is 0.
std::optional<std::uint64_t> content_range_total(std::string_view value);

// The decision for an answer (nullopt: the request could not be sent), with
// the size the catalogue announced as the fallback.
ProbeDecision decide_from_probe(const std::optional<ProbeAnswer>& answer,
                                std::uint64_t announced_size);

// Sends the probe with the download's client and decides.
ProbeDecision probe_range(const DownloadClient& client, const std::string& url,
                          std::uint64_t announced_size);

}  // namespace zl::install
