#include "install_manager/install_progress.hpp"

#include "commands/events.hpp"

namespace zl::install {

void emit_install_progress(const InstallProgress& progress) {
  emit_event(kInstallProgressEvent, install_progress_payload(progress));
}

}  // namespace zl::install
