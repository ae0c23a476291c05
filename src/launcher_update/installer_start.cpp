#include "launcher_update/installer_start.hpp"

#include <array>
#include <filesystem>
#include <system_error>

#include "launcher_update/sha256_digest.hpp"
#include "platform/file_ops.hpp"
#include "platform/private_file.hpp"
#include "platform/process.hpp"

namespace zl::update {

namespace {

constexpr std::string_view kCopyFolderPrefix = "start-";
constexpr std::size_t kChunkBytes = 64 * 1024;

Error start_failure(const Error& cause) {
  return fail("could not start the installer: " + cause.message, cause.os_code);
}

// Removes a copy that will not be started, with its folder.
void discard(const platform::PrivateFile& copy) {
  std::error_code ignored;
  std::filesystem::remove_all(copy.path().parent_path(), ignored);
}

// Copies the installer into `copy`, answering the digest of the bytes written.
Result<std::string> copy_hashing(const std::filesystem::path& installer,
                                 platform::PrivateFile& copy) {
  auto& files = platform::file_ops();
  auto in = files.open_read(installer);
  if (!in) return fail(std::string(kUpdateGone));
  Sha256Stream digest;
  std::array<char, kChunkBytes> buffer{};
  for (;;) {
    auto got = files.read(*in, buffer.data(), buffer.size());
    if (!got) return fail(std::string(kUpdateGone));
    const std::string_view chunk(buffer.data(), *got);
    if (chunk.empty()) break;
    if (auto written = copy.write_all(chunk); !written) return start_failure(written.error());
    digest.add(chunk);
  }
  if (auto closed = copy.close(); !closed) return start_failure(closed.error());
  return digest.finish_hex();
}

}  // namespace

Result<std::optional<VerifiedUpdate>> recorded_update() {
  auto guard = VERIFIED_UPDATE().lock_unless_broken();
  if (!guard) return fail("update lock poisoned");
  return **guard;
}

Status start_verified_installer(const VerifiedUpdate& update) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(update.path, ec)) return fail(std::string(kUpdateGone));

  auto copy = platform::PrivateFile::create(update.path.parent_path(), kCopyFolderPrefix,
                                            update.path.filename().string());
  if (!copy) return start_failure(copy.error());
  auto digest = copy_hashing(update.path, *copy);
  if (!digest || *digest != update.sha256) {
    discard(*copy);
    if (!digest) return digest.error();
    return fail(std::string(kUpdateChanged));
  }

  platform::SpawnOptions options;
  options.program = copy->path();
  options.args = {"/S"};
  auto child = platform::spawn_process(options);
  if (!child) {
    discard(*copy);
    return start_failure(child.error());
  }
  child->release();
  return {};
}

}  // namespace zl::update
