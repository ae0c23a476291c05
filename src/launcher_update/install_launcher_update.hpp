#pragma once
// The verified launcher installer (VERIFIED_UPDATE): whether one waits, and
// starting it. Both run on the event-loop thread and read the file to
// compare it with the bytes that verified, so an installer that was removed
// or changed after its check is never reported ready nor started.

#include <functional>
#include <string_view>

#include "model/result.hpp"

namespace zl::update {

inline constexpr std::string_view kNoVerifiedUpdate = "no verified update is ready to install";
inline constexpr std::string_view kUpdateGone = "the downloaded update is no longer on disk";
inline constexpr std::string_view kUpdateChanged =
    "the downloaded update changed on disk after its signature was checked";

// True when a verified installer is recorded and the file still holds the
// bytes that verified; false otherwise, also when the update lock is broken.
bool launcher_update_ready();

// Starts the recorded installer with the single argument "/S" (the
// launcher's own working folder and environment), without waiting for it,
// then calls end_application(0). The record is left in place.
// Errors: "update lock poisoned", kNoVerifiedUpdate, kUpdateGone,
// kUpdateChanged, "could not start the installer: {system error}".
Status install_launcher_update(const std::function<void(int exit_code)>& end_application);

}  // namespace zl::update
