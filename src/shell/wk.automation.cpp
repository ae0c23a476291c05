#include "shell/wk.automation.hpp"

#if defined(ZL_TEST_AUTOMATION)
#include <algorithm>
#endif

namespace zl::shell {

#if defined(ZL_TEST_AUTOMATION)

namespace {

constexpr const char* kAutomationArgument = "--automation";

struct AutomationState {
  std::function<WebKitWebView*()> main_view;
};

// The session asks for a browsing context: it gets the main window's view
// (a driver can attach only to a view created as controlled by automation).
WebKitWebView* on_create_web_view(WebKitAutomationSession*, gpointer data) {
  // The view stays owned by its window (the signal returns it without a reference).
  return static_cast<AutomationState*>(data)->main_view();
}

void on_automation_started(WebKitWebContext*, WebKitAutomationSession* session, gpointer data) {
  g_signal_connect(session, "create-web-view", G_CALLBACK(&on_create_web_view), data);
}

}  // namespace

bool allow_automation_if_asked(WebKitWebContext* context, const std::vector<std::string>& args,
                               std::function<WebKitWebView*()> main_view) {
  if (args.empty() || std::find(args.begin() + 1, args.end(), kAutomationArgument) == args.end())
    return false;
  webkit_web_context_set_automation_allowed(context, TRUE);
  // Freed with the signal's connection, when the context goes.
  auto* state = new AutomationState{std::move(main_view)};
  g_signal_connect_data(
      context, "automation-started", G_CALLBACK(&on_automation_started), state,
      [](gpointer data, GClosure*) { delete static_cast<AutomationState*>(data); },
      G_CONNECT_DEFAULT);
  return true;
}

#else

bool allow_automation_if_asked(WebKitWebContext*, const std::vector<std::string>&,
                               std::function<WebKitWebView*()>) {
  return false;
}

#endif

}  // namespace zl::shell
