/*
 * Finds the bridge program in the launcher's own folder, builds the variables it is given and
 * starts it. The three functions share no state: the caller passes the path and the map from the
 * first two into the third, and each failure travels back as a Result.
 */
#include "bridge_manager/bridge_sidecar.hpp"

#include <cerrno>
#include <system_error>

#include "bridge_manager/bridge_locations.hpp"
#include "platform/os_error.hpp"

namespace zl::bridge {

Result<std::filesystem::path> find_bridge_sidecar() {
  auto folder = bridge_locations().executable_folder();
  if (!folder) {
    return fail("cannot locate the launcher's folder: " + folder.message(), folder.error().os_code);
  }
  std::filesystem::path program = *folder / kSidecarProgram;
  std::error_code error;
  const auto status = std::filesystem::status(program, error);
  const std::string missing = std::string(kSidecarProgram) + " not found beside the launcher: ";
  if (error || !std::filesystem::is_regular_file(status)) {
    // A directory of that name gives no system error, so ENOENT stands in and the message still
    // ends with a reason.
    Error reason = platform::os_failure(error ? error.value() : ENOENT);
    reason.message = missing + reason.message;
    return reason;
  }
  return program;
}

std::map<std::string, std::string> sidecar_environment(const std::string& key,
                                                       const std::string& user) {
  std::map<std::string, std::string> environment;
  environment["ZOLVEX_LAUNCHER_PID"] = std::to_string(platform::current_process_id());
  // A key without a user, or the reverse, leaves the map with the launcher's process id alone.
  if (!key.empty() && !user.empty()) {
    environment["ZOLVEX_BRIDGE_PROVIDER"] = "tiktok";
    environment["ZOLVEX_TIKTOOLS_API_KEY"] = key;
    environment["ZOLVEX_TIKTOK_USERNAME"] = user;
  }
  return environment;
}

Result<platform::ChildProcess> spawn_bridge_sidecar(
    const std::filesystem::path& program, std::map<std::string, std::string> environment) {
  platform::SpawnOptions options;
  options.program = program;
  options.env_additions = std::move(environment);
  options.no_window = true;
  // With the null device as input, a read in the child meets end of file at once instead of
  // sharing the launcher's input.
  options.stdin_from = platform::Stream::null_device();
  options.stdout_to = platform::Stream::null_device();
  options.stderr_to = platform::Stream::null_device();
  return platform::spawn_process(options);
}

}  // namespace zl::bridge
