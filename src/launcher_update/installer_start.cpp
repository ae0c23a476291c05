/*
 * Starts the recorded installer from a sealed copy instead of from its file. The record is copied
 * out under its lock, the file is streamed into an image, and the image is sealed, read back and
 * hashed. The process is spawned only after that digest matches the recorded one, so the order of
 * these steps must stay.
 */
#include "launcher_update/installer_start.hpp"

#include <array>
#include <filesystem>
#include <memory>
#include <system_error>
#include <utility>

#include "launcher_update/sha256_digest.hpp"
#include "platform/file_ops.hpp"
#include "platform/process.hpp"
#include "platform/sealed_image.hpp"

namespace zl::update {

namespace {

constexpr std::size_t kChunkBytes = 64 * 1024;

// Keeps the system's error code beside the prefixed text.
Error start_failure(const Error& cause) {
  return fail("could not start the installer: " + cause.message, cause.os_code);
}

// Copies the installer into a sealed image, then answers the image with the
// digest of what the sealed image holds: that is exactly what would run.
Result<std::pair<std::shared_ptr<platform::SealedImage>, std::string>> seal_copy(
    const std::filesystem::path& installer) {
  auto& files = platform::file_ops();
  auto in = files.open_read(installer);
  // Trouble with the source file is reported as kUpdateGone; trouble with the image goes through
  // start_failure.
  if (!in) return fail(std::string(kUpdateGone));
  auto image = platform::SealedImage::create(installer.filename().string());
  if (!image) return start_failure(image.error());
  std::array<char, kChunkBytes> buffer{};
  for (;;) {
    auto got = files.read(*in, buffer.data(), buffer.size());
    if (!got) return fail(std::string(kUpdateGone));
    // A read may fill only part of the buffer, so just the bytes received are passed on; an empty
    // chunk marks the end.
    const std::string_view chunk(buffer.data(), *got);
    if (chunk.empty()) break;
    if (auto written = (*image)->write_all(chunk); !written) return start_failure(written.error());
  }
  if (auto sealed = (*image)->seal(); !sealed) return start_failure(sealed.error());
  Sha256Stream digest;
  if (auto read = (*image)->read([&](std::string_view chunk) { digest.add(chunk); }); !read) {
    return start_failure(read.error());
  }
  return std::pair{std::shared_ptr<platform::SealedImage>(std::move(*image)), digest.finish_hex()};
}

}  // namespace

Result<std::optional<VerifiedUpdate>> recorded_update() {
  auto guard = VERIFIED_UPDATE().lock_unless_broken();
  if (!guard) return fail("update lock poisoned");
  // The guard lives until the return value is built, so the copy is made under the lock.
  return **guard;
}

Status start_verified_installer(const VerifiedUpdate& update) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(update.path, ec)) return fail(std::string(kUpdateGone));

  auto sealed = seal_copy(update.path);
  if (!sealed) return sealed.error();
  // These names refer into sealed, which therefore has to live until the spawn is done.
  auto& [image, digest] = *sealed;
  if (digest != update.sha256) return fail(std::string(kUpdateChanged));

  platform::SpawnOptions options;
  options.program = update.path.filename();
  options.image = image;
  options.args = {"/S"};
  auto child = platform::spawn_process(options);
  if (!child) return start_failure(child.error());
  child->release();
  return {};
}

}  // namespace zl::update
