#pragma once
// Sends install progress to the page as "zolvex://install-progress". A value
// that cannot be sent is lost; the caller is never told. Safe from any thread.

#include <string_view>

#include "model/progress_payloads.hpp"

namespace zl::install {

inline constexpr std::string_view kInstallProgressEvent = "zolvex://install-progress";

void emit_install_progress(const InstallProgress& progress);

}  // namespace zl::install
