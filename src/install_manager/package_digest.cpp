#include "install_manager/package_digest.hpp"

#include <fcntl.h>
#include <openssl/evp.h>
#include <unistd.h>

#include <memory>
#include <vector>

#include "core/unicode_trim.hpp"
#include "install_manager/install_log.hpp"
#include "platform/os_error.hpp"

namespace zl::install {
namespace {

constexpr std::size_t kBlockSize = 1 << 20;

struct FdCloser {
  int fd;
  ~FdCloser() {
    if (fd >= 0) ::close(fd);
  }
};

struct DigestContextFree {
  void operator()(EVP_MD_CTX* context) const { EVP_MD_CTX_free(context); }
};

Error read_failure(int errno_value) {
  return fail("cannot read download: " + platform::os_error_text(errno_value),
              platform::win32_code_from_errno(errno_value));
}

}  // namespace

std::string digest_lower_hex(const std::array<std::uint8_t, 32>& digest) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string text;
  text.reserve(64);
  for (std::uint8_t byte : digest) {
    text.push_back(kDigits[byte >> 4]);
    text.push_back(kDigits[byte & 0x0f]);
  }
  return text;
}

Result<std::string> sha256_file(const std::filesystem::path& path) {
  FdCloser file{::open(path.c_str(), O_RDONLY | O_CLOEXEC)};
  if (file.fd < 0) return read_failure(errno);
  std::unique_ptr<EVP_MD_CTX, DigestContextFree> context(EVP_MD_CTX_new());
  if (!context || EVP_DigestInit_ex(context.get(), EVP_sha256(), nullptr) != 1) {
    return fail("cannot read download: SHA-256 is unavailable");
  }
  std::vector<unsigned char> buffer(kBlockSize);
  for (;;) {
    ssize_t got =
        platform::retry_on_eintr([&] { return ::read(file.fd, buffer.data(), buffer.size()); });
    if (got < 0) return read_failure(errno);
    if (got == 0) break;
    EVP_DigestUpdate(context.get(), buffer.data(), static_cast<std::size_t>(got));
  }
  std::array<std::uint8_t, 32> digest{};
  unsigned int length = 0;
  EVP_DigestFinal_ex(context.get(), digest.data(), &length);
  return digest_lower_hex(digest);
}

Result<std::string> require_integrity_hash(std::string_view game_id, std::string_view kind,
                                           std::string_view published) {
  std::string hash(core::trim_unicode_space(published));
  bool usable = hash.size() == 64;
  for (char& c : hash) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) usable = false;
  }
  if (usable) return hash;
  append_games_log(std::string(kind) + ": " + std::string(game_id) + " has no usable sha256 (" +
                   hash + "); refusing to install unverified");
  return fail(std::string(kMissingHashMessage));
}

}  // namespace zl::install
