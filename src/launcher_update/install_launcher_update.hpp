#pragma once
// The verified launcher installer (VERIFIED_UPDATE): whether one waits, and
// starting it. Both run on the event-loop thread and compare the file with
// the bytes that verified, so an installer that was removed or changed after
// its check is never reported ready nor started; what starts is a private
// copy of the checked bytes (installer_start.hpp).

#include <functional>
#include <string_view>

#include "launcher_update/installer_start.hpp"
#include "model/result.hpp"

namespace zl::update {

inline constexpr std::string_view kNoVerifiedUpdate = "no verified update is ready to install";

// True when a verified installer is recorded and the file still holds the
// bytes that verified; false otherwise, also when the update lock is broken.
bool launcher_update_ready();

// Starts the recorded installer with the single argument "/S" (the
// launcher's own working folder and environment) through
// start_verified_installer, then calls end_application(0). The record is
// left in place.
// Errors: "update lock poisoned", kNoVerifiedUpdate, kUpdateGone,
// kUpdateChanged, "could not start the installer: {system error}".
Status install_launcher_update(const std::function<void(int exit_code)>& end_application);

}  // namespace zl::update
