/*
 * Takes a page's call through its refusals in a fixed order and then to one of three places: an
 * updater task, the plugin commands or the program's own commands. Each branch of route() answers
 * or hands on the responder and then returns, which keeps the reply to one. The router stores
 * references to the context and the host, so both must outlive it, and the context must also
 * outlive the updater tasks.
 */
#include "shell/message_router.hpp"

#include <utility>

#include "core/runtime.hpp"
#include "shell/permission_gate.hpp"
#include "shell/plugin_router.hpp"
#include "shell/updater_plugin.hpp"

namespace zl::shell {

namespace {

// Also begins with kPluginPrefix, so route() has to test this one first.
constexpr std::string_view kUpdaterPrefix = "plugin:updater|";
constexpr std::string_view kPluginPrefix = "plugin:";

bool starts_with(std::string_view text, std::string_view prefix) {
  return text.substr(0, prefix.size()) == prefix;
}

Result<std::string> as_answer(const Result<json::Value>& result) {
  if (!result) return result.error();
  return to_compact(*result);
}

}  // namespace

bool is_own_page(std::string_view uri, const config::ApplicationConfig& config) {
  // The slash is part of the comparison, so a longer host name that merely begins with the origin
  // does not match.
  if (starts_with(uri, std::string(kPageOrigin) + "/")) return true;
  return config.use_dev_server && !config.dev_url.empty() && starts_with(uri, config.dev_url);
}

MessageRouter::MessageRouter(const config::AppContext& context, PluginHost& host,
                             CommandRunner program_commands, TaskStarter start_task)
    : context_(context),
      host_(host),
      program_commands_(std::move(program_commands)),
      start_task_(std::move(start_task)) {
  if (!start_task_) {
    start_task_ = [](std::function<void()> job) { core::runtime().spawn(std::move(job)); };
  }
}

void MessageRouter::route(PageCall call, CommandResponder reply) {
  if (!is_own_page(call.page_uri, context_.config)) {
    reply(fail(std::string(kForeignPage)));
    return;
  }
  if (!call.command) {
    reply(fail(std::string(kNoCommandName)));
    return;
  }
  const std::string command = std::move(*call.command);
  // The scope check matches only objects, so missing arguments become an empty one.
  json::Value args = call.args.is_null() ? json::Value(json::Object{}) : std::move(call.args);

  if (auto allowed = check_command(context_.permissions, call.window_label, command, args);
      !allowed) {
    reply(allowed.error());
    return;
  }
  if (starts_with(command, kUpdaterPrefix)) {
    // Network work: a task, never the UI thread.
    start_task_([context = &context_, command, args = std::move(args), reply = std::move(reply)] {
      // The prefix has 15 characters, so "plugin:updater|check" passes on "check". The context is
      // captured as a pointer, while command and arguments belong to the task.
      reply(as_answer(
          run_updater_command(*context, command.substr(kUpdaterPrefix.size()), command, args)));
    });
    return;
  }
  if (starts_with(command, kPluginPrefix)) {
    reply(as_answer(run_plugin_command(host_, context_, call.window_label, command, args)));
    return;
  }
  if (!program_commands_) {
    reply(fail("Command " + command + " not found"));
    return;
  }
  program_commands_(call.window_label, command, std::move(args), std::move(reply));
}

}  // namespace zl::shell
