/*
 * Passes the launcher-update commands on to the update code and answers null, a bool or the error
 * it gave.
 */
#include "commands/update_arms.hpp"

#include "launcher_update/download_launcher_update.hpp"
#include "launcher_update/install_launcher_update.hpp"

namespace zl::commands {

Answer download_launcher_update(const AppHandle& /*app*/, const std::string& url,
                                std::uint64_t size, const std::string& signature) {
  auto downloaded = update::download_launcher_update(url, size, signature);
  if (!downloaded) return downloaded.error();
  return answer_null();
}

Answer install_launcher_update(const AppHandle& app) {
  // The lambda holds its own copy of the handle, so it stays usable even if it is called after
  // this function has returned and the caller's handle is gone.
  auto installed = update::install_launcher_update([app](int exit_code) { app.exit(exit_code); });
  if (!installed) return installed.error();
  return answer_null();
}

Answer launcher_update_ready() { return answer_bool(update::launcher_update_ready()); }

}  // namespace zl::commands
