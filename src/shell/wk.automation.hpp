#pragma once
// The test-only automation switch. The file compiled with ZL_TEST_AUTOMATION
// (only in the full-stack launcher, build/full-stack/, never the shipped one)
// lets WebKit's WebDriver drive the main window when the launcher is started
// with the argument "--automation": the web context allows automation, the main
// view is created as controlled by automation, and an automation session that
// asks for a web view gets that view. In every other build these functions do
// nothing and the switch does not exist. UI thread only.

#include <webkit2/webkit2.h>

#include <functional>
#include <string>
#include <vector>

namespace zl::shell {

// Answers whether this build carries the switch and `args` (program path
// first) turn it on; when they do, `context` allows automation and each
// automation session is handed the view that `main_view` answers.
bool allow_automation_if_asked(WebKitWebContext* context, const std::vector<std::string>& args,
                               std::function<WebKitWebView*()> main_view);

}  // namespace zl::shell
