/*
 * Turns a progress value into its payload and emits it under kInstallProgressEvent.
 */
#include "install_manager/install_progress.hpp"

#include "core/events.hpp"

namespace zl::install {

void emit_install_progress(const InstallProgress& progress) {
  core::emit_event(kInstallProgressEvent, install_progress_payload(progress));
}

}  // namespace zl::install
