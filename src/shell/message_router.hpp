#pragma once
// The route of one call from a page, without GTK: the origin check (only the
// launcher's own page, or the development server in a development build),
// the command name, the permission gate, then the plugin commands (the
// updater's as a task, the others at once on the PluginHost) or the
// program's own commands. The GTK glue only converts the message and
// delivers the reply. Call route() on the UI thread.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "config/app_context.hpp"
#include "model/json_value.hpp"
#include "model/result.hpp"
#include "shell/plugin_host.hpp"
#include "shell/shell.hpp"

namespace zl::shell {

inline constexpr std::string_view kForeignPage =
    "Calls are accepted only from the launcher's own page.";
inline constexpr std::string_view kNoCommandName = "A call needs a command name.";

// True for an address of the launcher's own page (kPageOrigin + "/…") or,
// in a development build, of the development server.
bool is_own_page(std::string_view uri, const config::ApplicationConfig& config);

// One call as the page sent it.
struct PageCall {
  std::string window_label;
  std::string page_uri;                // the calling view's current address
  std::optional<std::string> command;  // nothing when the message named none
  json::Value args;                    // null counts as no arguments
};

// Starts a blocking job off the UI thread (the runtime's worker pool by
// default; tests run it themselves).
using TaskStarter = std::function<void(std::function<void()> job)>;

class MessageRouter {
 public:
  MessageRouter(const config::AppContext& context, PluginHost& host, CommandRunner program_commands,
                TaskStarter start_task = {});

  // Answers `call` through `reply`, exactly once: at once for refusals and
  // for plugin commands, from a task for the updater, and whenever the
  // program command answers (from any thread) otherwise.
  void route(PageCall call, CommandResponder reply);

 private:
  const config::AppContext& context_;
  PluginHost& host_;
  CommandRunner program_commands_;
  TaskStarter start_task_;
};

}  // namespace zl::shell
