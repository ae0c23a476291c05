#pragma once
// The handlers that start-up registers with the shell: the setup hook (tray,
// start minimised), the second-instance callback, the tray handlers and the
// window-event listener. All run on the UI thread.

#include <string>
#include <vector>

#include "model/result.hpp"
#include "shell/app.hpp"

namespace zl::startup {

// Builds the tray ("show" / "Open Zolvex", "quit" / "Quit", id "zolvex-tray",
// tooltip "Zolvex Larkspin", the default window icon) and hides "main" when
// the process was started with "--minimized" (minimises it while no tray icon
// is shown). Fails with "default window icon" when the context has none.
Status setup_app(shell::App& app);

// Shows, unminimizes and focuses "main"; errors are dropped.
void show_main_window(shell::App& app);

void handle_second_instance(shell::App& app, const std::vector<std::string>& args,
                            const std::string& cwd);
void handle_tray_icon_event(shell::App& app, const shell::TrayIconEvent& event);
void handle_tray_menu_event(shell::App& app, const std::string& item_id);
// A close request while close-to-tray is on keeps the window: hidden when a
// tray icon is shown, else minimised.
void handle_window_event(shell::App& app, shell::WindowEvent& event);

}  // namespace zl::startup
