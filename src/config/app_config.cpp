/*
 * Builds the compiled-in configuration from fixed values plus the hosts and key of the build
 * settings. Each call returns a fresh object, so changing one leaves others untouched, and
 * find_window searches whichever one it is given.
 */
#include "config/app_config.hpp"

#include "config/build_settings.hpp"
#include "config/host_origin.hpp"

namespace zl::config {

namespace {

WindowConfig main_window() {
  WindowConfig w;
  w.label = "main";
  w.url = "index.html";
  w.title = kProductName;
  w.width = 1180;
  w.height = 780;
  w.min_width = 1040;
  w.min_height = 640;
  w.center = false;
  w.decorations = false;
  w.shadow = true;
  w.background_color = Rgba{8, 9, 12, 255};
  return w;
}

}  // namespace

ApplicationConfig make_application_config() {
  ApplicationConfig c;
  c.product_name = kProductName;
  c.version = kVersion;
  c.identifier = kIdentifier;
  c.windows.push_back(main_window());
  c.hosts = HostSettings{build::game_host, build::backend_host, build::site_host,
                         build::font_stylesheet_host, build::font_file_host};
  c.dev_url = "http://localhost:5174/";
  c.use_dev_server = build::use_dev_server;
  c.frontend_dist = "../dist";
  c.bundle_icons = {"icons/32x32.png", "icons/128x128.png", "icons/128x128@2x.png",
                    "icons/icon.ico"};
  c.external_bins = {kEventBridgeSidecar};
  // The update endpoint is derived from the game host, so changing that build setting moves the
  // update check along with the policy's allowed hosts.
  c.updater.endpoints = {host_origin(build::game_host) + "/api/launcher/latest.json"};
  c.updater.pubkey = build::update_pubkey;
  c.updater.install_mode = "passive";
  return c;
}

PackageInfo make_package_info() {
  return PackageInfo{kProductName, kVersion, "", "Zolvex Larkspin desktop launcher",
                     "zolvex-launcher"};
}

// The pointer refers into `config.windows`: it is valid only while that configuration lives and
// its window list is not changed. If two windows share a label, the first one is found.
const WindowConfig* find_window(const ApplicationConfig& config, const std::string& label) {
  for (const auto& w : config.windows) {
    if (w.label == label) return &w;
  }
  return nullptr;
}

}  // namespace zl::config
