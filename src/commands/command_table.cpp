/*
 * Builds the command table at compile time and finds commands in it by name. Each entry pairs a
 * name and a way of running with an arm and its argument types; command() turns these into a
 * CommandSpec whose handler decodes the arguments from the Call and passes them to the arm. The
 * keys live in template arguments, so one type supplies both the published key and the decoder.
 * The finished table is constant and needs no lock.
 */
#include "commands/command_table.hpp"

#include <algorithm>
#include <array>
#include <type_traits>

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

// A key as a template argument, so that an argument's key is part of its type.
template <std::size_t N>
struct Key {
  // Has to stay public: a class type used as a template argument may have no private members.
  char text[N]{};
  // Implicit, so a plain literal can stand as a template argument, with N deduced from it. The
  // copy takes in the closing zero: "gameId" gives N = 7.
  constexpr Key(const char (&literal)[N]) { std::copy_n(literal, N, text); }
  // Leaves out the closing zero, so "gameId" is seen as 6 characters. The view points into text,
  // which for a template argument lasts for the whole program.
  constexpr std::string_view view() const { return {text, N - 1}; }
};

// One argument of a command: its decoder and its key.
template <class Decoder, Key K>
struct Arg {
  static constexpr std::string_view key = K.view();
  static constexpr Decoder decoder{key};
  using type = typename Decoder::type;
};
// These aliases fix the decoder so that an entry only names its key: Text<"gameId"> is
// Arg<TextArg, "gameId">.
template <Key K>
using Text = Arg<TextArg, K>;
template <Key K>
using OptionalText = Arg<OptionalTextArg, K>;
template <Key K>
using Bool = Arg<BoolArg, K>;
template <Key K>
using U64 = Arg<U64Arg, K>;
template <Key K>
using U32 = Arg<U32Arg, K>;
template <Key K>
using TextList = Arg<TextListArg, K>;
template <Key K>
using OptionalJson = Arg<OptionalJsonArg, K>;
template <Key K>
using Manifest = Arg<ManifestArg, K>;
template <Key K>
using HotkeyBindings = Arg<HotkeyBindingsArg, K>;

// One array for each list of argument types, with static storage because CommandSpec keeps only a
// span over it. A command without arguments gets an empty array.
template <class... Args>
inline constexpr std::array<std::string_view, sizeof...(Args)> kKeysOf{Args::key...};

// The entry of a command: its arguments' keys as data, and a handler that
// decodes exactly those arguments in order and runs the arm, giving it the
// application handle first when the arm takes one.
template <auto Arm, class... Args>
constexpr CommandSpec command(std::string_view name, Runs runs) {
  // The lambda captures nothing, as Arm and Args are template arguments; that lets it convert to
  // the plain function pointer CommandSpec::handle.
  return {name, runs, kKeysOf<Args...>, [](const Call& call, const AppHandle& app) -> Answer {
            // Chosen at compile time from the arm's signature: restart_event_bridge takes an
            // AppHandle first and lands here, while creator_apply goes to the other branch.
            if constexpr (std::is_invocable_v<decltype(Arm), const AppHandle&,
                                              typename Args::type...>) {
              return with_args(
                  call, [&app](auto&&... values) { return Arm(app, std::move(values)...); },
                  Args::decoder...);
            } else {
              return with_args(call, Arm, Args::decoder...);
            }
          }};
}

// The arguments of an entry must follow the order of the arm's parameters. Nothing catches a swap
// of two equal types: exchanging "phone" and "tiktokUsername" in creator_apply would still build
// and hand each text to the wrong parameter.
constexpr std::array kCommands{
    command<install_game, Manifest<"manifest">>("install_game", as_task),
    command<verify_game_files, Manifest<"manifest">>("verify_game_files", as_task),
    command<cancel_install, Text<"gameId">>("cancel_install", inline_now),
    command<pause_install, Text<"gameId">>("pause_install", inline_now),
    command<resume_install, Text<"gameId">>("resume_install", inline_now),
    command<list_installed_games>("list_installed_games", inline_now),
    command<uninstall_game, Text<"gameId">>("uninstall_game", inline_now),
    command<get_library_path>("get_library_path", inline_now),
    command<set_library_path, Text<"path">>("set_library_path", inline_now),
    command<install_target, Text<"gameId">, OptionalText<"root">>("install_target", inline_now),
    command<move_installed_game, Text<"gameId">, Text<"destination">>("move_installed_game",
                                                                      inline_now),
    command<check_game_health, Text<"gameId">>("check_game_health", inline_now),
    command<clear_install_cache>("clear_install_cache", inline_now),
    command<list_drives>("list_drives", inline_now),
    command<pick_folder, Text<"title">, OptionalText<"startIn">>("pick_folder", as_task),
    command<launch_game, Text<"gameId">>("launch_game", inline_now),
    // Waits out the game's grace after TERM: never on the window's thread.
    command<stop_game, Text<"gameId">>("stop_game", as_task),
    command<running_game_ids>("running_game_ids", inline_now),
    command<read_game_live_config, Text<"gameId">>("read_game_live_config", inline_now),
    command<write_game_live_config, Text<"gameId">, Text<"json">>("write_game_live_config",
                                                                  inline_now),
    command<read_log_file, Text<"name">>("read_log_file", inline_now),
    command<set_autostart, Bool<"enabled">, Bool<"startMinimized">>("set_autostart", inline_now),
    command<get_autostart>("get_autostart", inline_now),
    command<set_window_behaviour, Bool<"closeToTrayEnabled">>("set_window_behaviour", inline_now),
    command<machine_fingerprint>("machine_fingerprint", inline_now),
    command<ensure_event_bridge_running, OptionalText<"tiktokKey">, OptionalText<"tiktokUsername">>(
        "ensure_event_bridge_running", inline_now),
    command<restart_event_bridge, OptionalText<"tiktokKey">, OptionalText<"tiktokUsername">>(
        "restart_event_bridge", inline_now),
    command<stop_event_bridge>("stop_event_bridge", inline_now),
    command<wait_for_event_bridge, U64<"timeoutSecs">>("wait_for_event_bridge", inline_now),
    command<event_bridge_status>("event_bridge_status", inline_now),
    command<live_status>("live_status", as_task),
    command<press_keys, TextList<"combo">, U64<"holdMs">, U32<"repeat">, U64<"gapMs">,
            Text<"targetProcess">>("press_keys", as_task),
    command<foreground_process>("foreground_process", inline_now),
    command<set_hotkeys, HotkeyBindings<"bindings">>("set_hotkeys", inline_now),
    command<creator_apply, Text<"phone">, Text<"tiktokUsername">, OptionalText<"fullName">>(
        "creator_apply", as_task),
    command<creator_request, Text<"method">, Text<"path">, OptionalJson<"body">>("creator_request",
                                                                                 as_task),
    command<creator_connect, Text<"phone">, Text<"sessionToken">>("creator_connect", as_task),
    command<creator_status>("creator_status", inline_now),
    command<creator_disconnect>("creator_disconnect", inline_now),
    command<creator_set_language, Text<"lang">>("creator_set_language", inline_now),
    command<download_launcher_update, Text<"url">, U64<"size">, Text<"signature">>(
        "download_launcher_update", as_task),
    command<install_launcher_update>("install_launcher_update", inline_now),
    command<launcher_update_ready>("launcher_update_ready", inline_now),
};

// Each name once: the dispatcher finds a command by its name.
constexpr bool names_are_unique() {
  for (std::size_t i = 0; i < kCommands.size(); ++i) {
    // Starting at i + 1 compares each pair once and no entry with itself: three entries give
    // (0,1), (0,2) and (1,2).
    for (std::size_t j = i + 1; j < kCommands.size(); ++j) {
      if (kCommands[i].name == kCommands[j].name) return false;
    }
  }
  return true;
}
// A repeated name stops the build; find_command would otherwise return the first entry and the
// second could never run.
static_assert(names_are_unique());

}  // namespace

std::span<const CommandSpec> command_table() { return kCommands; }

const CommandSpec* find_command(std::string_view name) {
  // The loop variable must stay a reference: the returned pointer has to lead into kCommands,
  // which lasts for the whole program, and not to a loop copy. The dispatcher keeps that pointer
  // in its tasks.
  for (const auto& spec : kCommands) {
    if (spec.name == name) return &spec;
  }
  return nullptr;
}

}  // namespace zl::commands
