/*
 * Turns a plugin command's name and JSON arguments into calls on the PluginHost and its results
 * back into JSON. run_plugin_command splits the name at the bar and picks a helper by plugin; the
 * helpers check the arguments before they touch the host, and names they do not know end in
 * not_supported. Window creation first passes through decode_window_options, which builds a
 * complete WindowConfig or an error. Permissions are not checked here: MessageRouter::route does
 * that before it calls in.
 */
#include "shell/plugin_router.hpp"

#include <cstdio>
#include <string>

#include "shell/updater_plugin.hpp"

namespace zl::shell {

namespace {

// An explicit null counts as absent, so callers need only one test for both.
const json::Value* member(const json::Value& args, std::string_view key) {
  const json::Value* v = args.find(key);
  return (v == nullptr || v->is_null()) ? nullptr : v;
}

// An empty text passes; a caller that needs more, such as decode_window_options for the label,
// checks that itself.
Result<std::string> text_arg(const json::Value& args, std::string_view key,
                             std::string_view command) {
  const json::Value* v = member(args, key);
  if (v == nullptr || !v->is_string()) {
    return fail("invalid args `" + std::string(key) + "` for command `" + std::string(command) +
                "`: expected a text");
  }
  return v->as_string();
}

// Gives a whole number from 0 to 100000, or nothing. An unsigned 250000 is cut to 100000 before
// the cast, so it cannot overflow an int; 800.9 becomes 800; a negative number, or a fractional
// one above the limit, counts as not given.
std::optional<int> int_arg(const json::Value* options, std::string_view key) {
  if (options == nullptr) return std::nullopt;
  const json::Value* v = member(*options, key);
  if (v == nullptr) return std::nullopt;
  if (v->is_u64()) return static_cast<int>(std::min<std::uint64_t>(v->as_u64(), 100000));
  if (v->is_f64() && v->as_f64() >= 0 && v->as_f64() <= 100000)
    return static_cast<int>(v->as_f64());
  return std::nullopt;
}

// Leaves `out` alone when the option is missing or not a boolean, so the WindowConfig default
// stands.
void bool_arg(const json::Value* options, std::string_view key, bool& out) {
  if (options == nullptr) return;
  const json::Value* v = member(*options, key);
  if (v != nullptr && v->is_bool()) out = v->as_bool();
}

// Success has no value of its own, so the page gets an empty JSON value.
Result<json::Value> done(const Status& s) {
  if (!s) return s.error();
  return json::Value();
}

Result<json::Value> not_supported(std::string_view command) {
  return fail(std::string(command) + " is not supported on this platform.");
}

struct Named {
  std::string_view name;
  WindowAction action;
};
// The names are those after the bar in the page's command. Two of them lead to the same
// toggle_maximize action.
constexpr Named kWindowActions[] = {{"minimize", WindowAction::minimize},
                                    {"toggle_maximize", WindowAction::toggle_maximize},
                                    {"internal_toggle_maximize", WindowAction::toggle_maximize},
                                    {"close", WindowAction::close},
                                    {"start_dragging", WindowAction::start_dragging},
                                    {"show", WindowAction::show},
                                    {"set_focus", WindowAction::set_focus}};

struct NamedQuery {
  std::string_view name;
  WindowQuery query;
};
constexpr NamedQuery kWindowQueries[] = {
    {"is_visible", WindowQuery::is_visible},     {"is_maximized", WindowQuery::is_maximized},
    {"is_minimized", WindowQuery::is_minimized}, {"is_focused", WindowQuery::is_focused},
    {"is_decorated", WindowQuery::is_decorated}, {"title", WindowQuery::title},
    {"scale_factor", WindowQuery::scale_factor}};

// The window a window command acts on: the "label" argument, else the caller.
std::string target_label(const json::Value& args, std::string_view caller) {
  // A label that is not a text is ignored like a missing one, and the command falls to the calling
  // window.
  const json::Value* v = member(args, "label");
  return (v != nullptr && v->is_string()) ? v->as_string() : std::string(caller);
}

// Tries actions, then queries, then the window list. run_plugin_command also calls this for the
// webview plugin, with a name of its own choosing.
Result<json::Value> window_command(PluginHost& host, std::string_view caller, std::string_view name,
                                   std::string_view command, const json::Value& args) {
  const std::string label = target_label(args, caller);
  for (const auto& a : kWindowActions) {
    if (a.name == name) return done(host.window_action(label, a.action));
  }
  for (const auto& q : kWindowQueries) {
    if (q.name == name) return host.window_query(label, q.query);
  }
  if (name == "get_all_windows") {
    json::Array labels;
    // The loop keeps the returned vector alive, so its texts can be moved out instead of copied.
    for (auto& l : host.window_labels()) labels.emplace_back(std::move(l));
    return json::Value(std::move(labels));
  }
  return not_supported(command);
}

Result<json::Value> event_command(PluginHost& host, std::string_view caller, std::string_view name,
                                  std::string_view command, const json::Value& args) {
  // Read before the name is looked at, since each event command needs it; even an unknown one
  // without an event fails on its arguments.
  auto event = text_arg(args, "event", command);
  if (!event) return event.error();
  // The id returned here is what the page must send back as "eventId" to unlisten.
  if (name == "listen") return json::Value(host.listen(caller, *event));
  if (name == "unlisten") {
    const json::Value* id = member(args, "eventId");
    if (id == nullptr || !id->is_u64()) {
      return fail("invalid args `eventId` for command `" + std::string(command) +
                  "`: expected an id");
    }
    host.unlisten(caller, *event, id->as_u64());
    return json::Value();
  }
  if (name == "emit") {
    const json::Value* payload = args.find("payload");
    // The host takes the payload as JSON text, so a missing one is sent as the text null, just
    // like an explicit null.
    host.emit(*event, payload == nullptr ? "null" : to_compact(*payload));
    return json::Value();
  }
  return not_supported(command);
}

Result<json::Value> app_command(const config::AppContext& context, std::string_view name,
                                std::string_view command) {
  if (name == "version") return json::Value(context.config.version);
  if (name == "name") return json::Value(context.config.product_name);
  if (name == "identifier") return json::Value(context.config.identifier);
  if (name == "shell_version") return json::Value("1.0.0");
  if (name == "supports_multiple_windows") return json::Value(true);
  return not_supported(command);
}

}  // namespace

// Accepts #RRGGBB and also #RRGGBBAA; without the last pair the colour is opaque. "#1a2b3c" gives
// 26, 43, 60, 255, and "#1a2b3c80" gives the same colour with alpha 128.
Result<config::Rgba> parse_colour(std::string_view text) {
  unsigned r = 0, g = 0, b = 0, a = 255;
  const std::string s(text);
  int n = 0;
  // %2x is content with a single digit, so the count of values is not enough and %n reports how
  // far the scan came. "#12345g" yields three values but stops at 6, not 7, and is refused.
  if (s.size() == 7 && std::sscanf(s.c_str(), "#%2x%2x%2x%n", &r, &g, &b, &n) == 3 && n == 7) {
  } else if (s.size() == 9 && std::sscanf(s.c_str(), "#%2x%2x%2x%2x%n", &r, &g, &b, &a, &n) == 4 &&
             n == 9) {
  } else {
    return fail("invalid colour `" + s + "`: expected #RRGGBB");
  }
  return config::Rgba{static_cast<std::uint8_t>(r), static_cast<std::uint8_t>(g),
                      static_cast<std::uint8_t>(b), static_cast<std::uint8_t>(a)};
}

// Options of the wrong type are mostly ignored in favour of defaults. A missing or empty label, a
// malformed background colour and a refused address are errors, and then no window is made.
Result<config::WindowConfig> decode_window_options(const json::Value& args) {
  auto label = text_arg(args, "label", "plugin:webview|create_webview_window");
  if (!label) return label.error();
  if (label->empty()) return fail("a window needs a label");
  const json::Value* options = member(args, "options");
  // Options that are not an object count as none, and the helpers below accept the null pointer.
  if (options != nullptr && !options->is_object()) options = nullptr;

  config::WindowConfig w;
  w.label = *label;
  // Set before the options are read, so a window without a "url" opens the start page.
  w.url = "index.html";
  if (options != nullptr) {
    if (const auto* url = member(*options, "url"); url != nullptr && url->is_string())
      w.url = url->as_string();
    if (const auto* title = member(*options, "title"); title != nullptr && title->is_string()) {
      w.title = title->as_string();
    }
    if (const auto* bg = member(*options, "backgroundColor"); bg != nullptr && bg->is_string()) {
      auto colour = parse_colour(bg->as_string());
      if (!colour) return colour.error();
      w.background_color = *colour;
    }
  }
  // Only a path inside our own page: no scheme, no host, no parent steps.
  if (w.url.find(':') != std::string::npos || w.url.rfind("//", 0) == 0 ||
      w.url.find("..") != std::string::npos) {
    return fail("a window can only show the launcher's own page");
  }
  // Width and height keep their defaults when not given, while the limits and the position below
  // are stored as absent.
  if (auto v = int_arg(options, "width")) w.width = *v;
  if (auto v = int_arg(options, "height")) w.height = *v;
  w.min_width = int_arg(options, "minWidth");
  w.min_height = int_arg(options, "minHeight");
  w.max_width = int_arg(options, "maxWidth");
  w.max_height = int_arg(options, "maxHeight");
  w.x = int_arg(options, "x");
  w.y = int_arg(options, "y");
  bool_arg(options, "center", w.center);
  bool_arg(options, "decorations", w.decorations);
  bool_arg(options, "shadow", w.shadow);
  bool_arg(options, "resizable", w.resizable);
  bool_arg(options, "visible", w.visible);
  bool_arg(options, "focus", w.focus);
  bool_arg(options, "alwaysOnTop", w.always_on_top);
  bool_arg(options, "skipTaskbar", w.skip_taskbar);
  bool_arg(options, "maximized", w.maximized);
  return w;
}

Result<json::Value> run_plugin_command(PluginHost& host, const config::AppContext& context,
                                       std::string_view window_label, std::string_view command,
                                       const json::Value& args) {
  const auto bar = command.find('|');
  if (command.substr(0, 7) != "plugin:" || bar == std::string_view::npos)
    return not_supported(command);
  // In "plugin:window|close" the bar is at 13, so 6 characters from 7 on give "window", and the
  // rest after the bar is "close".
  const std::string_view plugin = command.substr(7, bar - 7);
  const std::string_view name = command.substr(bar + 1);

  if (plugin == "window") return window_command(host, window_label, name, command, args);
  if (plugin == "event") return event_command(host, window_label, name, command, args);
  if (plugin == "app") return app_command(context, name, command);
  if (plugin == "webview") {
    // Webviews are listed by the labels of their windows, so the window list serves as the answer.
    if (name == "get_all_webviews")
      return window_command(host, window_label, "get_all_windows", command, args);
    if (name != "create_webview_window") return not_supported(command);
    auto options = decode_window_options(args);
    if (!options) return options.error();
    return done(host.create_window(*options));
  }
  if (plugin == "opener" && name == "open_url") {
    auto url = text_arg(args, "url", command);
    if (!url) return url.error();
    return done(host.open_url(*url));
  }
  if (plugin == "process" && name == "restart") return done(host.restart());
  // route() sends updater commands to a task before they get here. A direct caller runs this on
  // its own thread and waits for it.
  if (plugin == "updater") return run_updater_command(context, name, command, args);
  // Answers success without calling the host, so a page that closes a resource gets no error.
  if (plugin == "resources" && name == "close") return json::Value();
  return not_supported(command);
}

}  // namespace zl::shell
