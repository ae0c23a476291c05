#pragma once
// Status texts for failed downloads: "404 Not Found". The reason phrase comes
// from a fixed table of standard phrases, never from the server's status line
// (HTTP/2 has none).

#include <string>
#include <string_view>

namespace zl::install {

// The standard reason phrase of a status code, or "<unknown status code>".
std::string_view http_reason_phrase(long status);

// "<code> <reason phrase>", e.g. "503 Service Unavailable".
std::string http_status_text(long status);

}  // namespace zl::install
