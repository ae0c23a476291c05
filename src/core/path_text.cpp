/*
 * Copies text one decoded step at a time and puts U+FFFD in place of each invalid step, so valid
 * UTF-8 comes back byte for byte.
 */
#include "core/path_text.hpp"

#include "model/utf8.hpp"

namespace zl::core {
namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";

}  // namespace

std::string lossy_utf8(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size());
  std::size_t pos = 0;
  while (pos < bytes.size()) {
    const std::size_t start = pos;
    bool valid = false;
    (void)utf8::decode(bytes, pos, &valid);  // an invalid byte: one step
    // decode has moved pos past the sequence, so start to pos spans exactly its bytes.
    if (valid) {
      out.append(bytes.substr(start, pos - start));
    } else {
      out += kReplacement;
    }
  }
  return out;
}

std::string path_text(const std::filesystem::path& path) { return lossy_utf8(path.native()); }

}  // namespace zl::core
