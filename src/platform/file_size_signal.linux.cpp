/*
 * Sets SIGXFSZ to SIG_IGN through sigaction, with no flags and an empty signal mask.
 */
#include "platform/file_size_signal.hpp"

#include <signal.h>

namespace zl::platform {

void ignore_file_size_signal() {
  struct sigaction action {};
  action.sa_handler = SIG_IGN;
  sigemptyset(&action.sa_mask);
  (void)sigaction(SIGXFSZ, &action, nullptr);
}

}  // namespace zl::platform
