#pragma once
// The application as the start-up handlers see it: windows by label, the
// tray, exit, the context. The GTK shell implements it; tests use a fake.
// Every member is called on the UI thread.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "config/app_context.hpp"
#include "config/default_icon.hpp"
#include "model/result.hpp"

namespace zl::shell {

enum class WindowEventKind { close_requested, destroyed, other };

// One event of one window. For a close request the handler may keep the
// window open with prevent_close().
class WindowEvent {
 public:
  WindowEvent(WindowEventKind kind, std::string label) : kind_(kind), label_(std::move(label)) {}
  WindowEventKind kind() const { return kind_; }
  const std::string& label() const { return label_; }
  void prevent_close() { prevent_close_ = true; }
  bool close_prevented() const { return prevent_close_; }

 private:
  WindowEventKind kind_;
  std::string label_;
  bool prevent_close_ = false;
};

enum class TrayEventKind { click, double_click, enter, move, leave };
enum class MouseButton { left, right, middle };
enum class ButtonState { up, down };

struct TrayIconEvent {
  TrayEventKind kind = TrayEventKind::click;
  MouseButton button = MouseButton::left;
  ButtonState state = ButtonState::up;
};

struct MenuItemSpec {
  std::string id;
  std::string text;
};

struct TraySpec {
  std::string id;
  std::string tooltip;
  config::Icon icon;
  std::vector<MenuItemSpec> menu;
  std::function<void(const std::string& item_id)> on_menu;
  std::function<void(const TrayIconEvent&)> on_icon;
};

class App {
 public:
  virtual ~App() = default;

  virtual const config::AppContext& context() const = 0;
  // The process's arguments, the program path first.
  virtual const std::vector<std::string>& process_args() const = 0;

  virtual bool has_window(std::string_view label) const = 0;
  virtual Status show_window(std::string_view label) = 0;
  virtual Status hide_window(std::string_view label) = 0;
  virtual Status minimize_window(std::string_view label) = 0;
  virtual Status unminimize_window(std::string_view label) = 0;
  virtual Status focus_window(std::string_view label) = 0;

  // Builds the tray icon; the shell owns it until the process ends.
  virtual Status build_tray(TraySpec spec) = 0;
  // Whether a tray host shows the tray icon now. Without one a hidden window has nothing
  // to bring it back.
  virtual bool tray_shown() const = 0;

  // Asks every window's page to finish the saves it still holds, then runs `then` once
  // each has answered, its window has gone, or the wait's limit has passed.
  virtual void finish_page_saves(std::function<void()> then) = 0;

  // Ends the application with `exit_code`: the pages finish their saves (as above), every
  // window is destroyed (their handlers run), then the event loop ends.
  virtual void exit(int exit_code) = 0;
};

}  // namespace zl::shell
