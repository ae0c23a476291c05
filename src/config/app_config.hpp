#pragma once
// The compiled-in application configuration: product identity, the declared
// main window, the content security policy's hosts, the updater settings and
// the programs shipped beside the launcher. Immutable once built.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace zl::config {

struct Rgba {
  std::uint8_t red = 0, green = 0, blue = 0, alpha = 255;
  friend bool operator==(const Rgba&, const Rgba&) = default;
};

// Options of one web-view window; the main window comes from the
// configuration, further windows from the page at run time.
struct WindowConfig {
  std::string label;
  std::string url;  // a path inside the compiled-in page, e.g. "index.html"
  std::string title;
  int width = 800, height = 600;
  std::optional<int> min_width, min_height, max_width, max_height;
  std::optional<int> x, y;
  bool center = false;
  bool decorations = true;
  bool shadow = true;
  bool resizable = true, maximizable = true, minimizable = true, closable = true;
  bool visible = true, focus = true;
  bool fullscreen = false, maximized = false, transparent = false;
  bool always_on_top = false, skip_taskbar = false;
  Rgba background_color{255, 255, 255, 255};
};

// The hosts that the build's settings supply; the policy names them.
struct HostSettings {
  std::string game_host, backend_host, site_host;
  std::string font_stylesheet_host, font_file_host;
};

struct UpdaterSettings {
  std::vector<std::string> endpoints;
  std::string pubkey;        // Base64 of a minisign public-key file
  std::string install_mode;  // "passive"
};

struct PackageInfo {
  std::string name, version, authors, description, package_name;
};

struct ApplicationConfig {
  std::string product_name;
  std::string version;
  std::string identifier;
  std::vector<WindowConfig> windows;
  HostSettings hosts;
  std::string dev_url;  // used only by development builds
  bool use_dev_server = false;
  std::string frontend_dist;  // where the build takes the page files
  std::vector<std::string> bundle_icons;
  std::vector<std::string> external_bins;
  UpdaterSettings updater;
};

inline constexpr const char* kProductName = "Zolvex Larkspin";
inline constexpr const char* kVersion = "0.8.15";
inline constexpr const char* kIdentifier = "com.zolvex.larkspin";
inline constexpr const char* kEventBridgeSidecar = "binaries/zolvex-event-bridge";

// The configuration of this build (hosts and key from the build settings).
ApplicationConfig make_application_config();
PackageInfo make_package_info();

// The window with `label` among the declared windows, or null.
const WindowConfig* find_window(const ApplicationConfig& config, const std::string& label);

}  // namespace zl::config
