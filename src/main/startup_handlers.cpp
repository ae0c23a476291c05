/*
 * Connects shell events to the main window, the tray and the event bridge. Set-up builds the tray
 * and routes its menu and icon events back into the handlers here, which share one way of raising
 * the main window. A close request either keeps the window or lets it go, depending on a shared
 * flag read under its lock. The bridge is stopped when the main window is destroyed or when quit
 * is chosen from the tray.
 */
#include "main/startup_handlers.hpp"

#include <algorithm>

#include "commands/close_to_tray.hpp"
#include "core/log_writer.hpp"
#include "main/startup_hooks.hpp"

namespace zl::startup {

namespace {

constexpr const char* kMain = "main";

// The window is shown and restored before it is given focus. Each result is dropped, so a failed
// step does not stop the next.
void bring_forward(shell::App& app) {
  (void)app.show_window(kMain);
  (void)app.unminimize_window(kMain);
  (void)app.focus_window(kMain);
}

}  // namespace

Status setup_app(shell::App& app) {
  const auto& icon = app.context().default_window_icon;
  // Checked before the tray is described, so a missing icon fails set-up with nothing built.
  if (!icon) return fail("default window icon");

  shell::TraySpec tray;
  tray.id = "zolvex-tray";
  tray.menu = {{"show", "Open Zolvex"}, {"quit", "Quit"}};
  tray.icon = *icon;
  tray.tooltip = "Zolvex Larkspin";
  // Both callbacks hold a reference to the app, so the app has to outlive the tray.
  tray.on_menu = [&app](const std::string& id) { handle_tray_menu_event(app, id); };
  tray.on_icon = [&app](const shell::TrayIconEvent& e) { handle_tray_icon_event(app, e); };
  // A tray that cannot be built ends set-up here, before "--minimized" is looked at.
  if (auto built = app.build_tray(std::move(tray)); !built) return built;
  core::append_log("launcher.log", "tray icon created");

  const auto& args = app.process_args();
  if (std::find(args.begin(), args.end(), "--minimized") != args.end()) {
    if (app.tray_shown()) {
      if (app.has_window(kMain)) (void)app.hide_window(kMain);
      core::append_log("launcher.log", "started minimised to tray");
    } else {
      if (app.has_window(kMain)) (void)app.minimize_window(kMain);
      core::append_log("launcher.log", "started minimised (no tray icon is shown)");
    }
  }
  return {};
}

void show_main_window(shell::App& app) {
  if (!app.has_window(kMain)) return;
  bring_forward(app);
}

void handle_second_instance(shell::App& app, const std::vector<std::string>&, const std::string&) {
  core::append_log("launcher.log", "second instance blocked, focusing the running one");
  if (!app.has_window(kMain)) {
    core::append_log("launcher.log",
                     "second instance blocked but the main window was not there to focus");
  }
  if (app.has_window(kMain)) bring_forward(app);
}

void handle_tray_icon_event(shell::App& app, const shell::TrayIconEvent& event) {
  // A left click counts on the button's release alone, so press and release of one click do not
  // raise the window twice.
  if (event.kind == shell::TrayEventKind::click && event.button == shell::MouseButton::left &&
      event.state == shell::ButtonState::up) {
    show_main_window(app);
  }
}

void handle_tray_menu_event(shell::App& app, const std::string& item_id) {
  if (item_id == "show") {
    show_main_window(app);
  } else if (item_id == "quit") {
    // The pages write what they still hold to the bridge first, so it is stopped after that.
    app.finish_page_saves([&app] {
      shutdown_event_bridge_now();
      core::append_log("launcher.log", "quit from tray - LIVE services stopped");
      app.exit(0);
    });
  }
}

void handle_window_event(shell::App& app, shell::WindowEvent& event) {
  switch (event.kind()) {
    case shell::WindowEventKind::close_requested: {
      bool close_to_tray = false;
      {
        // The inner block releases the flag's lock before any window call is made.
        auto flag = commands::CLOSE_TO_TRAY().lock();
        close_to_tray = *flag;
      }
      if (close_to_tray) {
        event.prevent_close();
        // Without a tray icon a hidden window could not be brought back.
        if (app.tray_shown()) {
          (void)app.hide_window(event.label());
        } else {
          (void)app.minimize_window(event.label());
        }
      }
      break;
    }
    case shell::WindowEventKind::destroyed:
      // Other windows may be destroyed while the bridge keeps running.
      if (event.label() == kMain) {
        shutdown_event_bridge_now();
        core::append_log("launcher.log", "launcher closed \u2014 LIVE services stopped");
      }
      break;
    case shell::WindowEventKind::other:
      break;
  }
}

}  // namespace zl::startup
