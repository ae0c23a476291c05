#pragma once
// Starting the verified launcher installer so that nothing but the bytes that
// verified can run: the recorded file is copied into a sealed memory image
// (platform/sealed_image.hpp), the sealed bytes are hashed, and only when
// that digest equals the verified one is the image started by descriptor,
// with the single argument "/S", without waiting for it. Nothing is left on
// disk. A file swapped before or during the copy is refused; one swapped
// afterwards is not what runs.

#include <optional>
#include <string_view>

#include "launcher_update/verified_update.hpp"
#include "model/result.hpp"

namespace zl::update {

inline constexpr std::string_view kUpdateGone = "the downloaded update is no longer on disk";
inline constexpr std::string_view kUpdateChanged =
    "the downloaded update changed on disk after its signature was checked";

// A copy of the VERIFIED_UPDATE record, nothing when none is held;
// "update lock poisoned" when its lock is broken.
Result<std::optional<VerifiedUpdate>> recorded_update();

// Errors: kUpdateGone (no regular file, or it cannot be read), kUpdateChanged
// (other bytes than those that verified), "could not start the installer: {}"
// (the image cannot be made, or the start fails; the system's text).
Status start_verified_installer(const VerifiedUpdate& update);

}  // namespace zl::update
