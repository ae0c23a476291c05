#pragma once
// The tray icon (an Ayatana application indicator with a menu). The
// indicator reports menu choices only: it has no click events of its own.

#include <filesystem>
#include <memory>

#include "model/result.hpp"
#include "shell/app.hpp"

namespace zl::shell {

class Tray {
 public:
  virtual ~Tray() = default;
  // Whether a tray host is there to show the icon: a status-notifier watcher on the
  // session bus, or an X11 notification area for the indicator's fallback icon.
  virtual bool shown() const = 0;
};

// Builds the tray from `spec`; the icon image is written as a PNG under
// `icon_dir`, where the indicator reads it.
Result<std::unique_ptr<Tray>> build_tray(TraySpec spec, const std::filesystem::path& icon_dir);

}  // namespace zl::shell
