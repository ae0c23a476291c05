/*
 * Produces SHA-256 digests of files and brings published hashes into the same form, 64 lower-case
 * hexadecimal digits, so the two can be compared as plain strings. A file is streamed block by
 * block through one Sha256 object, so memory use does not grow with its size. That object must be
 * started, fed in file order and finished once.
 */
#include "install_manager/package_digest.hpp"

#include <openssl/evp.h>

#include <vector>

#include "core/unicode_trim.hpp"
#include "install_manager/install_log.hpp"
#include "platform/file_ops.hpp"

namespace zl::install {
namespace {

Error read_failure(const Error& error) {
  return fail("cannot read download: " + error.message, error.os_code);
}

}  // namespace

std::string digest_lower_hex(const std::array<std::uint8_t, 32>& digest) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string text;
  text.reserve(64);
  for (std::uint8_t byte : digest) {
    // The byte 0x0a becomes "0a"; the leading zero keeps the length at 64.
    text.push_back(kDigits[byte >> 4]);
    text.push_back(kDigits[byte & 0x0f]);
  }
  return text;
}

// Defined here, where OpenSSL's header is included; the class itself needs only the forward
// declaration.
void Sha256::ContextFree::operator()(EVP_MD_CTX* context) const { EVP_MD_CTX_free(context); }

std::optional<Sha256> Sha256::start() {
  Sha256 hash(EVP_MD_CTX_new());
  // A null context is caught before it is initialised; on failure the unique_ptr frees whatever
  // was allocated.
  if (!hash.context_ || EVP_DigestInit_ex(hash.context_.get(), EVP_sha256(), nullptr) != 1) {
    return std::nullopt;
  }
  return hash;
}

void Sha256::update(const char* bytes, std::size_t size) {
  EVP_DigestUpdate(context_.get(), bytes, size);
}

std::string Sha256::finish() {
  std::array<std::uint8_t, 32> digest{};
  unsigned int length = 0;
  EVP_DigestFinal_ex(context_.get(), digest.data(), &length);
  return digest_lower_hex(digest);
}

Result<std::string> sha256_file(const std::filesystem::path& path) {
  auto& files = platform::file_ops();
  auto file = files.open_read(path);
  if (!file) return read_failure(file.error());
  auto hash = Sha256::start();
  if (!hash) return fail("cannot read download: SHA-256 is unavailable");
  std::vector<char> buffer(kDigestReadBlock);
  for (;;) {
    auto got = files.read(*file, buffer.data(), buffer.size());
    if (!got) return read_failure(got.error());
    if (*got == 0) break;
    // Only the bytes just read are hashed, since a short read leaves older data in the rest of the
    // buffer. An empty file never gets here and yields the digest of no bytes.
    hash->update(buffer.data(), *got);
  }
  return hash->finish();
}

Result<std::string> require_integrity_hash(std::string_view game_id, std::string_view kind,
                                           std::string_view published) {
  std::string hash(core::trim_unicode_space(published));
  bool usable = hash.size() == 64;
  for (char& c : hash) {
    // Lower-casing comes before the check, so "AB" passes as "ab" while "G" becomes "g" and is
    // refused. The loop goes on after a bad character, so the log shows the whole text
    // lower-cased.
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) usable = false;
  }
  if (usable) return hash;
  append_games_log(std::string(kind) + ": " + std::string(game_id) + " has no usable sha256 (" +
                   hash + "); refusing to install unverified");
  return fail(std::string(kMissingHashMessage));
}

}  // namespace zl::install
