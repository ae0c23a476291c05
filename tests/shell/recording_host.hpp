/*
 * Lets a test run plugin commands without real windows and then compare `calls`, which holds the
 * texts in the order the calls came. Asking for the window labels leaves no entry, and the answers
 * are fixed, so they do not depend on earlier calls.
 */
#pragma once
// A PluginHost that records each call as one line of text and answers it
// with success.

#include <string>
#include <vector>

#include "shell/plugin_host.hpp"

namespace zl::shell::testing {

class RecordingHost final : public PluginHost {
 public:
  Status window_action(std::string_view label, WindowAction action) override {
    // The action is written as its enumerator's number, which the expected texts repeat.
    calls.push_back("action " + std::string(label) + " " +
                    std::to_string(static_cast<int>(action)));
    return {};
  }
  // Records the label but not which query was asked; the answer is true for each.
  Result<json::Value> window_query(std::string_view label, WindowQuery) override {
    calls.push_back("query " + std::string(label));
    return json::Value(true);
  }
  std::vector<std::string> window_labels() const override { return {"main", "mini"}; }
  Status create_window(const config::WindowConfig& o) override {
    calls.push_back("create " + o.label + " " + o.url);
    created = o;
    return {};
  }
  std::uint64_t listen(std::string_view label, const std::string& event) override {
    calls.push_back("listen " + std::string(label) + " " + event);
    // A fixed id that tests can write into their expected answers.
    return 7;
  }
  void unlisten(std::string_view label, const std::string& event, std::uint64_t id) override {
    calls.push_back("unlisten " + std::string(label) + " " + event + " " + std::to_string(id));
  }
  void emit(const std::string& event, const std::string& payload) override {
    calls.push_back("emit " + event + " " + payload);
  }
  Status open_url(const std::string& url) override {
    calls.push_back("open " + url);
    return {};
  }
  Status restart() override {
    calls.push_back("restart");
    return {};
  }

  std::vector<std::string> calls;
  // The options of the latest created window, in full; `calls` holds just its label and address.
  config::WindowConfig created;
};

}  // namespace zl::shell::testing
