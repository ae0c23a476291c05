#pragma once
// The install-control lists: paused, cancelled and installing game ids.
// The page marks and unmarks ids; a halt token that follows an id's marks
// (download_control.hpp) is what the install's steps and verification read
// at their checkpoints. Ids are compared byte for
// byte (case-sensitive, untrimmed). Every function is safe from any thread.

#include <string_view>

#include "model/result.hpp"

namespace zl::install {

// The texts a step that stopped because of a mark answers with: the page
// knows a pause by its text. Inside the core the error's halt says it.
inline constexpr std::string_view kPausedMarker = "__zolvex_paused__";
inline constexpr std::string_view kCancelledMarker = "Cancelled.";

Error paused_error();
Error cancelled_error();
inline bool is_paused_stop(const Error& error) { return error.halt == Halt::paused; }
inline bool is_cancelled_stop(const Error& error) { return error.halt == Halt::cancelled; }

// PAUSED_INSTALLS: added by pause_install, removed by resume_install. A
// pause lifted while the id's install still runs is noted (LIFTED_PAUSES):
// that install may be stopping for it, and the install_game of the resume
// waits for it instead of being refused.
void mark_paused(std::string_view id);
void unmark_paused(std::string_view id);
bool pause_lifted_while_installing(std::string_view id);
void forget_lifted_pause(std::string_view id);
bool is_paused(std::string_view id);

// CANCELLED_INSTALLS: added by cancel_install, cleared by install_game.
void mark_cancelled(std::string_view id);
void unmark_cancelled(std::string_view id);
bool is_cancelled(std::string_view id);

// ACTIVE_INSTALLS: ids of installs under way. try_mark_installing adds the id
// and answers true, or answers false when an equal id or one with the same
// game folder name (safe_dir_name) is already there: such ids share the game
// folder and every temporary, so they count as one install.
bool try_mark_installing(std::string_view id);
void unmark_installing(std::string_view id);
bool is_installing(std::string_view id);
// True when an install under way writes this id's game folder (an equal id
// or one with the same game folder name).
bool is_installing_game_folder_of(std::string_view id);

}  // namespace zl::install
