// Feeds arbitrary bytes to the minisign key and signature readers and to the
// Base64 decoders, and checks that an accepted Base64 text is the one
// canonical encoding of what it decodes to.

#include <sodium.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "launcher_update/base64_text.hpp"
#include "launcher_update/minisign.hpp"
#include "launcher_update/strict_base64.hpp"

namespace {

std::string canonical_base64(const std::string& bytes) {
  std::string out(sodium_base64_ENCODED_LEN(bytes.size(), sodium_base64_VARIANT_ORIGINAL), '\0');
  sodium_bin2base64(out.data(), out.size(), reinterpret_cast<const unsigned char*>(bytes.data()),
                    bytes.size(), sodium_base64_VARIANT_ORIGINAL);
  out.resize(out.size() - 1);  // the terminating NUL
  return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);

  if (auto bytes = zl::update::decode_strict_base64(text); bytes.ok()) {
    if (canonical_base64(*bytes) != text) std::abort();
  }
  (void)zl::update::decode_base64_text(text);

  auto key = zl::update::decode_minisign_public_key(text);
  auto signature = zl::update::decode_minisign_signature(text);
  if (key.ok() && signature.ok()) {
    (void)zl::update::verify_minisign_signature(text, *key, *signature);
  }
  return 0;
}
