#pragma once
// What the plugin commands need of the running shell. The GTK shell
// implements it; the router (plugin_router.hpp) decodes the page's arguments
// and calls these. Every member runs on the UI thread.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "config/app_config.hpp"
#include "model/json_value.hpp"
#include "model/result.hpp"

namespace zl::shell {

enum class WindowAction { minimize, toggle_maximize, close, start_dragging, show, set_focus };
enum class WindowQuery {
  is_visible,
  is_maximized,
  is_minimized,
  is_focused,
  is_decorated,
  title,
  scale_factor
};

class PluginHost {
 public:
  virtual ~PluginHost() = default;

  virtual Status window_action(std::string_view label, WindowAction action) = 0;
  virtual Result<json::Value> window_query(std::string_view label, WindowQuery query) = 0;
  virtual std::vector<std::string> window_labels() const = 0;
  virtual Status create_window(const config::WindowConfig& options) = 0;

  // Event subscriptions of the calling window's page.
  virtual std::uint64_t listen(std::string_view label, const std::string& event) = 0;
  virtual void unlisten(std::string_view label, const std::string& event, std::uint64_t id) = 0;
  virtual void emit(const std::string& event, const std::string& payload_json) = 0;

  virtual Status open_url(const std::string& url) = 0;
  virtual Status restart() = 0;
};

}  // namespace zl::shell
