/*
 * Carries out the page's desktop commands by calling platform and keystroke helpers and turning
 * their results into answers. The autostart pair works on one startup entry: set_autostart writes
 * this launcher's own path first, and get_autostart compares that first element. Key presses and
 * the folder picker can block for long, so both go through the runtime's block_in_place. The
 * window setting is kept in the shared CLOSE_TO_TRAY flag.
 */
#include "commands/desktop_arms.hpp"

#include <openssl/evp.h>

#include <array>
#include <filesystem>
#include <system_error>

#include "commands/close_to_tray.hpp"
#include "core/log_writer.hpp"
#include "core/runtime.hpp"
#include "core/unicode_trim.hpp"
#include "install_manager/package_digest.hpp"
#include "keystrokes/foreground_process.hpp"
#include "keystrokes/press_combo.hpp"
#include "keystrokes/set_hotkeys.hpp"
#include "platform/autostart.hpp"
#include "platform/folder_picker.hpp"
#include "platform/global_hotkeys.hpp"
#include "platform/machine_id.hpp"
#include "platform/own_executable.hpp"

namespace zl::commands {
namespace {

// Hashed in front of the identifier, so changing a single byte here gives every machine a
// different fingerprint.
constexpr std::string_view kFingerprintTag = "tulpar-kestrel-w9:";

bool same_program(const std::string& command, const std::filesystem::path& own) {
  if (command == own.string()) return true;
  // Two different texts can name one file, as with a symbolic link, so the file system decides.
  // The error code form makes a path that cannot be resolved count as false instead of throwing.
  std::error_code code;
  return std::filesystem::equivalent(command, own, code) && !code;
}

}  // namespace

Answer set_autostart(bool enabled, bool start_minimized) {
  auto own = platform::own_executable_path();
  if (!own) return fail("cannot locate launcher: " + own.message());
  // The path has to stay the first element, since get_autostart looks only at front().
  std::vector<std::string> command{own->string()};
  if (start_minimized) command.emplace_back("--minimized");
  const Status updated =
      enabled ? platform::write_autostart_entry(command) : platform::remove_autostart_entry();
  if (!updated) return fail("could not update startup setting: " + updated.message());
  core::append_log("launcher.log", std::string("autostart set to ") + (enabled ? "true" : "false") +
                                       " (minimized=" + (start_minimized ? "true" : "false") + ")");
  return answer_null();
}

// True only when the entry starts this launcher; an entry of that name that
// runs another program does not count.
Answer get_autostart() {
  const auto command = platform::read_autostart_command();
  if (!command) return answer_bool(false);
  const auto own = platform::own_executable_path();
  // The test of own comes first, so a failed lookup answers false and is never dereferenced.
  return answer_bool(own && same_program(command->front(), *own));
}

Answer set_window_behaviour(bool close_to_tray_enabled) {
  *CLOSE_TO_TRAY().lock() = close_to_tray_enabled;
  return answer_null();
}

std::optional<std::string> machine_fingerprint_of(std::string_view machine_id_text) {
  const std::string_view id = core::trim_unicode_space(machine_id_text);
  if (id.empty()) return std::nullopt;
  std::string input(kFingerprintTag);
  input += id;
  std::array<std::uint8_t, 32> digest{};
  unsigned int length = 0;
  // EVP_Digest returns 1 on success and SHA-256 fills 32 bytes; anything else gives no
  // fingerprint, never one made from a partly filled digest.
  if (EVP_Digest(input.data(), input.size(), digest.data(), &length, EVP_sha256(), nullptr) != 1 ||
      length != digest.size()) {
    return std::nullopt;
  }
  return install::digest_lower_hex(digest);
}

Answer machine_fingerprint() {
  const auto text = platform::read_machine_id();
  return answer_optional_text(text ? machine_fingerprint_of(*text) : std::nullopt);
}

Answer press_keys(const std::vector<std::string>& combo, std::uint64_t hold_ms,
                  std::uint32_t repeat, std::uint64_t gap_ms, const std::string& target_process) {
  // Stays in place when block_in_place throws before pressed is assigned, so the page still gets
  // an error sentence.
  Status pressed = fail("the key-press task did not complete");
  try {
    // The press waits for its turn and holds its keys here; a stand-in
    // serves the runtime meanwhile, and no pool thread is kept from another press.
    pressed = core::runtime().block_in_place([&] {
      return keys::press_combo(combo, hold_ms, repeat, gap_ms, target_process,
                               keys::system_press_devices());
    });
  } catch (const std::exception&) {
    // answered with the sentence above
  }
  if (!pressed) return pressed.error();
  return answer_null();
}

Answer foreground_process() { return answer_optional_text(keys::foreground_process()); }

Answer set_hotkeys(const AppHandle& /*app*/, const std::vector<HotkeyBinding>& bindings) {
  std::vector<keys::HotkeyRequest> requests;
  requests.reserve(bindings.size());
  for (const auto& binding : bindings) requests.push_back({binding.action, binding.accelerator});
  const auto outcomes =
      keys::set_hotkeys(requests, platform::system_global_hotkeys(),
                        [](std::string_view line) { core::append_log("launcher.log", line); });
  std::vector<HotkeyResult> results;
  results.reserve(outcomes.size());
  for (const auto& outcome : outcomes) {
    // A binding's error travels inside its own result, so the command still answers the list of
    // outcomes when one binding is refused.
    results.push_back({outcome.action, outcome.accelerator, outcome.error});
  }
  return hotkey_results_json(std::move(results));
}

Answer pick_folder(const AppHandle& /*app*/, const std::string& title,
                   const std::optional<std::string>& start_in) {
  auto& pool = core::runtime();
  // The chooser waits for the user. What comes back is a result around an optional: the error is
  // handled first, and after that *chosen is the folder or empty.
  auto chosen = pool.block_in_place([&] { return platform::pick_folder({title, start_in}); });
  // Null means the user cancelled; a chooser that cannot be shown is an
  // error, so the page can tell the two apart.
  if (!chosen) return chosen.error();
  return answer_optional_text(*chosen);
}

}  // namespace zl::commands
