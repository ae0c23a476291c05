/*
 * Passes each message on with the log's file name fixed.
 */
#include "install_manager/install_log.hpp"

#include "core/log_writer.hpp"

namespace zl::install {

void append_games_log(std::string_view message) { zl::core::append_log("games.log", message); }

}  // namespace zl::install
