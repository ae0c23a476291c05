#include "shell/updater_plugin.hpp"

#include <string>

#include "config/host_origin.hpp"
#include "launcher_update/release_updater.hpp"

namespace zl::shell {

Result<json::Value> run_updater_command(const config::AppContext& context, std::string_view name,
                                        std::string_view command, const json::Value&) {
  update::ReleaseUpdaterOptions options;
  const auto& endpoints = context.config.updater.endpoints;
  if (!endpoints.empty()) options.feed_url = endpoints.front();
  // Plain http only for a build whose game host is a loopback origin (a local
  // rig such as the demo services); a host name is reached over https alone.
  options.https_only = !config::is_loopback_origin(context.config.hosts.game_host);

  if (name == "check") return update::check_for_release(options, context.config.version);
  if (name == "download" || name == "download_and_install") {
    if (auto downloaded = update::download_release(options); !downloaded) return downloaded.error();
    if (name == "download") return json::Value();
  }
  if (name == "install" || name == "download_and_install") {
    if (auto installed = update::install_release(); !installed) return installed.error();
    return json::Value();
  }
  return fail(std::string(command) + " is not supported on this platform.");
}

}  // namespace zl::shell
