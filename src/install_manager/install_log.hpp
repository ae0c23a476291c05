#pragma once
// The install manager's log writer: the same games.log lines as
// core::append_log("games.log", ...). Never fails; safe from any thread.

#include <string_view>

namespace zl::install {

void append_games_log(std::string_view message);

}  // namespace zl::install
