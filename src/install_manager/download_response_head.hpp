#pragma once
// The headers of a download's answer, read line by line as libcurl hands
// them over, and the byte range a Content-Range value names.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zl::install {

// The headers of the final answer.
struct ResponseHead {
  long status = 0;
  std::optional<std::uint64_t> content_length;
  std::optional<std::string> content_range;
};

// Reads the header lines of one transfer; a status line starts a new
// answer (after a redirect or an informational answer) and forgets the
// previous one's headers.
class HeaderLineReader {
 public:
  enum class Line { status, field, end_of_block };

  // One line as received, with or without its line end.
  Line read(std::string_view line);

  ResponseHead& head() { return head_; }
  const ResponseHead& head() const { return head_; }
  // True when the current answer carried a Location header.
  bool has_location() const { return has_location_; }

 private:
  ResponseHead head_;
  bool has_location_ = false;
};

struct ByteRange {
  std::uint64_t first = 0;
  std::uint64_t last = 0;
  bool operator==(const ByteRange&) const = default;
};

// "bytes A-B/T" (T may be "*") -> A and B; nullopt for any other text.
std::optional<ByteRange> parse_content_range(std::string_view value);

}  // namespace zl::install
