#include "commands/command_table.hpp"

#include <array>

#include "commands/bridge_arms.hpp"
#include "commands/creator_arms.hpp"
#include "commands/desktop_arms.hpp"
#include "commands/games_arms.hpp"
#include "commands/install_arms.hpp"
#include "commands/library_arms.hpp"
#include "commands/update_arms.hpp"

namespace zl::commands {
namespace {

using enum Runs;

// Binds the application handle as the first argument of an arm.
template <class Arm>
auto with_app(const AppHandle& app, Arm arm) {
  return [&app, arm](auto&&... args) { return arm(app, std::forward<decltype(args)>(args)...); };
}

constexpr std::array kCommands{
    CommandSpec{"install_game", as_task,
                [](const Call& c, const AppHandle& app) {
                  return with_args(c, with_app(app, install_game), ManifestArg{"manifest"});
                }},
    CommandSpec{"verify_game_files", as_task,
                [](const Call& c, const AppHandle&) {
                  return with_args(c, verify_game_files, ManifestArg{"manifest"});
                }},
    CommandSpec{"cancel_install", inline_now,
                [](const Call& c, const AppHandle&) {
                  return with_args(c, cancel_install, TextArg{"gameId"});
                }},
    CommandSpec{"pause_install", inline_now,
                [](const Call& c, const AppHandle&) {
                  return with_args(c, pause_install, TextArg{"gameId"});
                }},
    CommandSpec{"resume_install", inline_now,
                [](const Call& c, const AppHandle&) {
                  return with_args(c, resume_install, TextArg{"gameId"});
                }},
    CommandSpec{"list_installed_games", inline_now,
                [](const Call&, const AppHandle&) { return list_installed_games(); }},
    CommandSpec{"uninstall_game", inline_now,
                [](const Call& c, const AppHandle&) {
                  return with_args(c, uninstall_game, TextArg{"gameId"});
                }},
    CommandSpec{"get_library_path", inline_now,
                [](const Call&, const AppHandle&) { return get_library_path(); }},
    CommandSpec{"set_library_path", inline_now,
                [](const Call& c, const AppHandle&) {
                  return with_args(c, set_library_path, TextArg{"path"});
                }},
    CommandSpec{"install_target", inline_now,
                [](const Call& c, const AppHandle&) {
                  return with_args(c, install_target, TextArg{"gameId"}, OptionalTextArg{"root"});
                }},
    CommandSpec{"move_installed_game", inline_now,
                [](const Call& c, const AppHandle&) {
                  return with_args(c, move_installed_game, TextArg{"gameId"},
                                   TextArg{"destination"});
                }},
    CommandSpec{"check_game_health", inline_now,
                [](const Call& c, const AppHandle&) {
                  return with_args(c, check_game_health, TextArg{"gameId"});
                }},
    CommandSpec{"clear_install_cache", inline_now,
                [](const Call&, const AppHandle&) { return clear_install_cache(); }},
    CommandSpec{"list_drives", inline_now,
                [](const Call&, const AppHandle&) { return list_drives(); }},
    CommandSpec{"pick_folder", as_task,
                [](const Call& c, const AppHandle& app) {
                  return with_args(c, with_app(app, pick_folder), TextArg{"title"},
                                   OptionalTextArg{"startIn"});
                }},
    CommandSpec{"launch_game", inline_now,
                [](const Call& c, const AppHandle&) {
                  return with_args(c, launch_game, TextArg{"gameId"});
                }},
    CommandSpec{
        "stop_game", inline_now,
        [](const Call& c, const AppHandle&) { return with_args(c, stop_game, TextArg{"gameId"}); }},
    CommandSpec{"running_game_ids", inline_now,
                [](const Call&, const AppHandle&) { return running_game_ids(); }},
    CommandSpec{"read_game_live_config", inline_now,
                [](const Call& c, const AppHandle&) {
                  return with_args(c, read_game_live_config, TextArg{"gameId"});
                }},
    CommandSpec{"write_game_live_config", inline_now,
                [](const Call& c, const AppHandle&) {
                  return with_args(c, write_game_live_config, TextArg{"gameId"}, TextArg{"json"});
                }},
    CommandSpec{"read_log_file", inline_now,
                [](const Call& c, const AppHandle&) {
                  return with_args(c, read_log_file, TextArg{"name"});
                }},
    CommandSpec{"set_autostart", inline_now,
                [](const Call& c, const AppHandle&) {
                  return with_args(c, set_autostart, BoolArg{"enabled"}, BoolArg{"startMinimized"});
                }},
    CommandSpec{"get_autostart", inline_now,
                [](const Call&, const AppHandle&) { return get_autostart(); }},
    CommandSpec{"set_window_behaviour", inline_now,
                [](const Call& c, const AppHandle&) {
                  return with_args(c, set_window_behaviour, BoolArg{"closeToTrayEnabled"});
                }},
    CommandSpec{"machine_fingerprint", inline_now,
                [](const Call&, const AppHandle&) { return machine_fingerprint(); }},
    CommandSpec{"ensure_event_bridge_running", inline_now,
                [](const Call& c, const AppHandle& app) {
                  return with_args(c, with_app(app, ensure_event_bridge_running),
                                   OptionalTextArg{"tiktokKey"}, OptionalTextArg{"tiktokUsername"});
                }},
    CommandSpec{"restart_event_bridge", inline_now,
                [](const Call& c, const AppHandle& app) {
                  return with_args(c, with_app(app, restart_event_bridge),
                                   OptionalTextArg{"tiktokKey"}, OptionalTextArg{"tiktokUsername"});
                }},
    CommandSpec{"stop_event_bridge", inline_now,
                [](const Call&, const AppHandle&) { return stop_event_bridge(); }},
    CommandSpec{"wait_for_event_bridge", inline_now,
                [](const Call& c, const AppHandle&) {
                  return with_args(c, wait_for_event_bridge, U64Arg{"timeoutSecs"});
                }},
    CommandSpec{"event_bridge_status", inline_now,
                [](const Call&, const AppHandle&) { return event_bridge_status(); }},
    CommandSpec{"live_status", as_task,
                [](const Call&, const AppHandle&) { return live_status(); }},
    CommandSpec{"press_keys", as_task,
                [](const Call& c, const AppHandle&) {
                  return with_args(c, press_keys, TextListArg{"combo"}, U64Arg{"holdMs"},
                                   U32Arg{"repeat"}, U64Arg{"gapMs"}, TextArg{"targetProcess"});
                }},
    CommandSpec{"foreground_process", inline_now,
                [](const Call&, const AppHandle&) { return foreground_process(); }},
    CommandSpec{"set_hotkeys", inline_now,
                [](const Call& c, const AppHandle& app) {
                  return with_args(c, with_app(app, set_hotkeys), HotkeyBindingsArg{"bindings"});
                }},
    CommandSpec{"creator_apply", as_task,
                [](const Call& c, const AppHandle&) {
                  return with_args(c, creator_apply, TextArg{"phone"}, TextArg{"tiktokUsername"},
                                   OptionalTextArg{"fullName"});
                }},
    CommandSpec{"creator_request", as_task,
                [](const Call& c, const AppHandle&) {
                  return with_args(c, creator_request, TextArg{"method"}, TextArg{"path"},
                                   OptionalJsonArg{"body"});
                }},
    CommandSpec{"creator_connect", as_task,
                [](const Call& c, const AppHandle&) {
                  return with_args(c, creator_connect, TextArg{"phone"}, TextArg{"sessionToken"});
                }},
    CommandSpec{"creator_status", inline_now,
                [](const Call&, const AppHandle&) { return creator_status(); }},
    CommandSpec{"creator_disconnect", inline_now,
                [](const Call&, const AppHandle&) { return creator_disconnect(); }},
    CommandSpec{"creator_set_language", inline_now,
                [](const Call& c, const AppHandle&) {
                  return with_args(c, creator_set_language, TextArg{"lang"});
                }},
    CommandSpec{"download_launcher_update", as_task,
                [](const Call& c, const AppHandle& app) {
                  return with_args(c, with_app(app, download_launcher_update), TextArg{"url"},
                                   U64Arg{"size"}, TextArg{"signature"});
                }},
    CommandSpec{"install_launcher_update", inline_now,
                [](const Call&, const AppHandle& app) { return install_launcher_update(app); }},
    CommandSpec{"launcher_update_ready", inline_now,
                [](const Call&, const AppHandle&) { return launcher_update_ready(); }},
};

static_assert(kCommands.size() == 43);

}  // namespace

std::span<const CommandSpec> command_table() { return kCommands; }

const CommandSpec* find_command(std::string_view name) {
  for (const auto& spec : kCommands) {
    if (spec.name == name) return &spec;
  }
  return nullptr;
}

}  // namespace zl::commands
