/*
 * Runs the application's windows, each a GTK toplevel around one WebKit view, on a single UI
 * thread. Shell::create prepares GTK and the web context, start opens the configured windows and
 * calls the setup hook, and run turns the event loop until exit ends it. Page messages go through
 * the MessageRouter and are answered by a PendingReply; native events travel from the core event
 * sink through the EventHub to the subscribed pages. Closing, reloading and exiting first let
 * pages finish their saves, and the callbacks that follow such a wait look windows up by label
 * again.
 */
#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <map>

#include "core/events.hpp"
#include "core/log_writer.hpp"
#include "shell/bootstrap_script.hpp"
#include "shell/event_hub.hpp"
#include "shell/glib_handles.hpp"
#include "shell/message_router.hpp"
#include "shell/page_save_wait.hpp"
#include "shell/shell.hpp"
#include "shell/single_instance.hpp"
#include "shell/tray.hpp"
#include "shell/ui_thread.hpp"
#include "shell/wk.automation.hpp"
#include "shell/wk.jsc_json.hpp"
#include "shell/wk.scheme.hpp"
#include "shell/wk.web_view_tuning.hpp"

namespace zl::shell {

namespace {

// The window with this label is special: its end closes the windows left, and it is the one view
// that automation may control.
constexpr std::string_view kMainWindow = "main";

std::string page_prefix() { return std::string(kPageOrigin) + "/"; }

bool starts_with(std::string_view s, std::string_view p) { return s.substr(0, p.size()) == p; }

// WebKit's script replies and user scripts are reference-counted boxed types, not GObjects, so
// GObjectPtr cannot hold them and each needs a deleter of its own.
struct ScriptReplyUnref {
  void operator()(WebKitScriptMessageReply* reply) const noexcept {
    if (reply != nullptr) webkit_script_message_reply_unref(reply);
  }
};
using ScriptReplyPtr = std::unique_ptr<WebKitScriptMessageReply, ScriptReplyUnref>;

struct UserScriptUnref {
  void operator()(WebKitUserScript* script) const noexcept {
    if (script != nullptr) webkit_user_script_unref(script);
  }
};
using UserScriptPtr = std::unique_ptr<WebKitUserScript, UserScriptUnref>;

// One reply to the page, answered exactly once and always on the UI thread;
// a call that ends without an answer is rejected rather than left hanging.
class PendingReply {
 public:
  // Takes a reference of its own on the reply and the context, because the answer usually comes
  // after the signal handler that lent them has returned.
  PendingReply(WebKitScriptMessageReply* reply, JSCContext* context)
      : reply_(webkit_script_message_reply_ref(reply)), context_(add_ref(context)) {}
  // Runs when the last holder lets go without having called finish, on whatever thread that
  // happens, so the rejection is posted to the UI thread. The shared_ptr makes the lambda
  // copyable, which it would not be with the move-only ScriptReplyPtr.
  ~PendingReply() {
    if (!reply_) return;
    post_to_ui([reply = std::shared_ptr<WebKitScriptMessageReply>(std::move(reply_))] {
      webkit_script_message_reply_return_error_message(reply.get(),
                                                       "The command ended without an answer.");
    });
  }
  PendingReply(const PendingReply&) = delete;
  PendingReply& operator=(const PendingReply&) = delete;

  // Call on the UI thread.
  void finish(const Result<std::string>& answer) {
    // An empty reply_ means the page has been answered, so a second call does nothing.
    if (!reply_) return;
    if (answer.ok()) {
      // The answer is JSON text and reaches the page as a value: the text {"a":1} arrives as an
      // object, not as a string.
      auto value = adopt(jsc_value_new_from_json(context_.get(), answer.value().c_str()));
      if (value) {
        webkit_script_message_reply_return_value(reply_.get(), value.get());
      } else {
        webkit_script_message_reply_return_error_message(
            reply_.get(), "The command answered something that is not JSON.");
      }
    } else {
      webkit_script_message_reply_return_error_message(reply_.get(), answer.message().c_str());
    }
    // Marks the reply as answered, which also keeps the destructor from sending its rejection.
    reply_.reset();
    context_.reset();
  }

 private:
  ScriptReplyPtr reply_;
  GObjectPtr<JSCContext> context_;
};

// Run in a page before its window goes: the page's own handler finishes its pending saves
// (a page without one, or still loading, answers at once).
constexpr const char* kFinishSavesCall =
    "const finish = window.__zolvexFinishSaves;"
    "if (typeof finish === 'function') await finish();"
    "return null;";

// Travels through WebKit as the call's user data: ask_to_finish_saves allocates it and
// on_saves_finished frees it.
struct SavesAsked {
  std::function<void()> answered;
};

// The page's answer; a failure (the page went or navigated away) ends the wait for it too.
void on_saves_finished(GObject* source, GAsyncResult* result, gpointer data) {
  std::unique_ptr<SavesAsked> asked(static_cast<SavesAsked*>(data));
  GError* raw = nullptr;
  JSCValue* value =
      webkit_web_view_call_async_javascript_function_finish(WEBKIT_WEB_VIEW(source), result, &raw);
  GErrorPtr err(raw);
  if (value != nullptr) g_object_unref(value);
  asked->answered();
}

// The function lives on the heap until the timer source goes. G_SOURCE_REMOVE ends the source
// after one run, and GLib then calls the last lambda to delete it. No source id is handed out, so
// the caller cannot cancel the timer.
void run_once_after(std::chrono::milliseconds delay, std::function<void()> fire) {
  g_timeout_add_full(
      G_PRIORITY_DEFAULT, static_cast<guint>(delay.count()),
      [](gpointer data) -> gboolean {
        (*static_cast<std::function<void()>*>(data))();
        return G_SOURCE_REMOVE;
      },
      new std::function<void()>(std::move(fire)),
      [](gpointer data) { delete static_cast<std::function<void()>*>(data); });
}

// What GTK needs to start a window move: the button, the pointer's place on the screen and the
// time of the press. The page asks for the drag in a later message, when the event itself is gone,
// so on_press keeps a copy.
struct ButtonPress {
  guint button = 0;
  gint x_root = 0, y_root = 0;
  guint32 time = 0;
  bool valid = false;
};

}  // namespace

// One window with its page. Its address is the user data of its signal handlers, so it sits behind
// a unique_ptr in the table and must not move. It dies when on_destroy erases its entry, or with
// the table during teardown.
struct NativeWindow {
  Shell::Impl* owner = nullptr;
  config::WindowConfig options;
  GtkWidget* window = nullptr;  // owned by GTK's list of toplevels
  WebKitWebView* view = nullptr;
  GObjectPtr<WebKitUserContentManager> content;
  GObjectPtr<GtkCssProvider> css;
  SignalConnection message_signal;
  std::vector<SignalConnection> signals;  // of the window and its view
  ButtonPress last_press;
  bool minimized = false;
  bool closing = false;             // its page is finishing its saves before the window goes
  bool reload_after_saves = false;  // the next reload is the one that waited for the saves
};

// The object behind Shell, with two faces: App for the start-up hooks and PluginHost for the
// commands a page sends through the router.
struct Shell::Impl final : App, PluginHost {
  ShellOptions options;
  const config::AppContext& ctx;
  GObjectPtr<WebKitWebsiteDataManager> data_manager;
  GObjectPtr<WebKitWebContext> web_context;
  std::map<std::string, std::unique_ptr<NativeWindow>, std::less<>> windows;
  EventHub hub;
  std::unique_ptr<Tray> tray;
  std::unique_ptr<SingleInstance> instance;
  std::unique_ptr<MessageRouter> router;
  std::unique_ptr<RenderingEnvironment> rendering;  // until the windows exist
  std::unique_ptr<PageSaveWait> save_wait;
  bool saves_just_finished = false;  // while the continuation of a finished wait runs
  GMainLoopPtr loop;
  // `exiting` is set as soon as exit is called, `exited` once its windows are destroyed, and
  // `tearing_down` by the destructor. The window signal handlers read the first and the last to
  // tell an ordinary close from the end of everything.
  bool exiting = false, exited = false, tearing_down = false;
  bool automation = false;  // the test-only switch is on (see wk.automation.hpp)
  int code = 0;
  // A life token; its value means nothing. Queued work keeps a weak_ptr to it and gives up once it
  // has expired, because `this` is then gone. The test holds only on the UI thread, where the work
  // runs.
  std::shared_ptr<int> alive = std::make_shared<int>(0);
  core::EventSink previous_sink;
  bool sink_installed = false;

  // `options` is declared before `ctx` and so is filled first, which the reference taken from it
  // needs. options.context must not be null; Shell::create checks that beforehand.
  explicit Impl(ShellOptions o)
      : options(std::move(o)),
        ctx(*options.context),
        router(std::make_unique<MessageRouter>(ctx, *this, options.hooks.command)),
        save_wait(std::make_unique<PageSaveWait>(
            [this](const std::string& label, std::function<void()> answered) {
              ask_to_finish_saves(label, std::move(answered));
            },
            &run_once_after)) {}

  // The flag comes first, so that on_destroy neither calls the window hook nor erases from the
  // table. Then the token expires, which stops queued work, and the earlier event sink is put
  // back. The NativeWindow objects are freed only after their widgets, since the handlers called
  // by gtk_widget_destroy still use them.
  ~Impl() override {
    tearing_down = true;
    alive.reset();
    if (sink_installed) core::set_event_sink(std::move(previous_sink));
    std::vector<GtkWidget*> left;
    for (auto& [label, w] : windows) left.push_back(w->window);
    for (auto* widget : left) gtk_widget_destroy(widget);
    windows.clear();
    tray.reset();
    instance.reset();
  }

  // ---- App ----
  const config::AppContext& context() const override { return ctx; }
  const std::vector<std::string>& process_args() const override { return options.args; }
  bool has_window(std::string_view label) const override {
    return windows.find(label) != windows.end();
  }

  // The pointer is good only until the window is destroyed, so work that runs later should keep
  // the label and ask again.
  NativeWindow* find(std::string_view label) const {
    auto it = windows.find(label);
    return it == windows.end() ? nullptr : it->second.get();
  }
  static Status missing(std::string_view label) {
    return fail("window " + std::string(label) + " not found");
  }

  Status show_window(std::string_view label) override {
    auto* w = find(label);
    if (w == nullptr) return missing(label);
    gtk_widget_show(w->window);
    return {};
  }
  Status hide_window(std::string_view label) override {
    auto* w = find(label);
    if (w == nullptr) return missing(label);
    gtk_widget_hide(w->window);
    return {};
  }
  Status minimize_window(std::string_view label) override {
    auto* w = find(label);
    if (w == nullptr) return missing(label);
    gtk_window_iconify(GTK_WINDOW(w->window));
    return {};
  }
  Status unminimize_window(std::string_view label) override {
    auto* w = find(label);
    if (w == nullptr) return missing(label);
    gtk_window_deiconify(GTK_WINDOW(w->window));
    return {};
  }
  Status focus_window(std::string_view label) override {
    auto* w = find(label);
    if (w == nullptr) return missing(label);
    gtk_window_present(GTK_WINDOW(w->window));
    return {};
  }
  Status build_tray(TraySpec spec) override {
    // The qualified name is needed: a plain build_tray would find this member and not the free
    // function.
    auto built = shell::build_tray(std::move(spec), options.cache_dir / "tray");
    if (!built) return built.error();
    tray = std::move(built.value());
    return {};
  }
  bool tray_shown() const override {
    // Without a tray the answer is false and options.tray_host is not asked; when set, it replaces
    // the tray's own answer.
    return tray && (options.tray_host ? options.tray_host() : tray->shown());
  }
  void finish_page_saves(std::function<void()> then) override {
    save_wait->finish_saves(window_labels(),
                            [token = std::weak_ptr<int>(alive), this, then = std::move(then)] {
                              if (token.expired()) return;
                              // The flag covers only what `then` does before it returns. An exit
                              // called inside it ends at once, while one that `then` puts off goes
                              // through a wait of its own.
                              saves_just_finished = true;
                              then();
                              saves_just_finished = false;
                            });
  }

  void exit(int exit_code) override {
    // The first call wins: after exit(3), a later exit(0) changes nothing and the code stays 3.
    if (exiting) return;
    exiting = true;
    code = exit_code;
    auto end = [this] {
      // The widgets are gathered first because each destroy runs on_destroy, which erases from
      // `windows` and would spoil an iterator over it.
      std::vector<GtkWidget*> widgets;
      for (auto& [label, w] : windows) widgets.push_back(w->window);
      for (auto* widget : widgets) gtk_widget_destroy(widget);
      exited = true;
      // There is no loop yet when the end comes before run(); run() then sees `exited` and returns
      // straight away.
      if (loop) g_main_loop_quit(loop.get());
    };
    // Called by what runs right after the pages finished their saves: no second wait.
    if (saves_just_finished) return end();
    save_wait->finish_saves(window_labels(), [token = std::weak_ptr<int>(alive), end] {
      if (!token.expired()) end();
    });
  }

  void ask_to_finish_saves(const std::string& label, std::function<void()> answered) {
    auto* w = find(label);
    // A window that is gone counts as having answered, so it cannot hold up the wait.
    if (w == nullptr) return answered();
    webkit_web_view_call_async_javascript_function(w->view, kFinishSavesCall, -1, nullptr, nullptr,
                                                   nullptr, nullptr, on_saves_finished,
                                                   new SavesAsked{std::move(answered)});
  }

  // ---- PluginHost ----
  Status window_action(std::string_view label, WindowAction action) override {
    auto* w = find(label);
    if (w == nullptr) return missing(label);
    auto* win = GTK_WINDOW(w->window);
    switch (action) {
      case WindowAction::minimize:
        gtk_window_iconify(win);
        break;
      case WindowAction::toggle_maximize:
        if (gtk_window_is_maximized(win)) {
          gtk_window_unmaximize(win);
        } else {
          gtk_window_maximize(win);
        }
        break;
      case WindowAction::close:
        // This raises the same delete-event as a click on the close button, so on_delete still
        // asks the hook and waits for the page's saves.
        gtk_window_close(win);
        break;
      case WindowAction::start_dragging:
        if (!w->last_press.valid) return fail("there is no press to start dragging from");
        gtk_window_begin_move_drag(win, static_cast<gint>(w->last_press.button),
                                   w->last_press.x_root, w->last_press.y_root, w->last_press.time);
        break;
      case WindowAction::show:
        gtk_widget_show(w->window);
        break;
      case WindowAction::set_focus:
        gtk_window_present(win);
        break;
    }
    return {};
  }

  Result<json::Value> window_query(std::string_view label, WindowQuery query) override {
    auto* w = find(label);
    if (w == nullptr) return missing(label).error();
    auto* win = GTK_WINDOW(w->window);
    switch (query) {
      case WindowQuery::is_visible:
        return json::Value(static_cast<bool>(gtk_widget_get_visible(w->window)));
      case WindowQuery::is_maximized:
        return json::Value(static_cast<bool>(gtk_window_is_maximized(win)));
      case WindowQuery::is_minimized:
        // Comes from the last window-state event, as kept by on_window_state, and not from a
        // question to GTK.
        return json::Value(w->minimized);
      case WindowQuery::is_focused:
        return json::Value(static_cast<bool>(gtk_window_is_active(win)));
      case WindowQuery::is_decorated:
        return json::Value(static_cast<bool>(gtk_window_get_decorated(win)));
      case WindowQuery::title: {
        const char* t = gtk_window_get_title(win);
        return json::Value(std::string(t == nullptr ? "" : t));
      }
      case WindowQuery::scale_factor:
        return json::Value(static_cast<std::uint64_t>(gtk_widget_get_scale_factor(w->window)));
    }
    return json::Value();
  }

  // A copy in label order, which stays usable while windows come and go.
  std::vector<std::string> window_labels() const override {
    std::vector<std::string> out;
    for (const auto& [label, w] : windows) out.push_back(label);
    return out;
  }

  Status create_window(const config::WindowConfig& o) override;

  std::uint64_t listen(std::string_view label, const std::string& event) override {
    return hub.listen(label, event);
  }
  void unlisten(std::string_view label, const std::string& event, std::uint64_t id) override {
    hub.unlisten(label, event, id);
  }
  void emit(const std::string& event, const std::string& payload_json) override {
    // Nothing is delivered directly here: the event goes to core, and the sink set by
    // install_event_sink brings it back to the pages.
    core::emit_event(event, payload_json);
  }

  Status open_url(const std::string& url) override {
    if (!starts_with(url, "https://")) return fail("only https addresses are opened");
    GError* raw = nullptr;
    if (!g_app_info_launch_default_for_uri(url.c_str(), nullptr, &raw)) {
      GErrorPtr err(raw);
      return fail("could not open " + url + ": " + (err ? err->message : "unknown error"));
    }
    return {};
  }

  Status restart() override {
    GCharsPtr exe(g_file_read_link("/proc/self/exe", nullptr));
    if (!exe) return fail("could not find the launcher's own program");
    // Borrowed pointers only: `exe` and options.args must outlive the spawn call. The program path
    // from /proc replaces the first argument, the others are passed on unchanged, and the null
    // ends the list as GLib requires.
    std::vector<gchar*> argv;
    argv.push_back(exe.get());
    for (std::size_t i = 1; i < options.args.size(); ++i)
      argv.push_back(const_cast<gchar*>(options.args[i].c_str()));
    argv.push_back(nullptr);
    // The new process must find the instance lock free.
    if (instance) instance->release();
    GError* raw = nullptr;
    if (!g_spawn_async(nullptr, argv.data(), nullptr, G_SPAWN_DEFAULT, nullptr, nullptr, nullptr,
                       &raw)) {
      GErrorPtr err(raw);
      return fail(std::string("could not restart the launcher: ") +
                  (err ? err->message : "unknown error"));
    }
    // Queued rather than called here, so that this method can return its result before the exit
    // starts. The token covers the case that the shell is gone by then.
    queue_on_ui([token = std::weak_ptr<int>(alive), this] {
      if (!token.expired()) exit(0);
    });
    return {};
  }

  // ---- events to the pages ----
  void deliver(const std::string& event, const std::string& payload) {
    // listeners_of returns a copy, so the subscriptions may change while the loop runs. The name
    // and payload travel as arguments of the call, not as part of the script text, and so need no
    // quoting; the page's deliver function parses the payload as JSON.
    for (const auto& label : hub.listeners_of(event)) {
      auto* w = find(label);
      if (w == nullptr) continue;
      GVariantBuilder args;
      g_variant_builder_init(&args, G_VARIANT_TYPE("a{sv}"));
      g_variant_builder_add(&args, "{sv}", "name", g_variant_new_string(event.c_str()));
      g_variant_builder_add(&args, "{sv}", "payload", g_variant_new_string(payload.c_str()));
      webkit_web_view_call_async_javascript_function(
          w->view, "window.__zolvexDeliver && window.__zolvexDeliver(name, payload); return null;",
          -1, g_variant_builder_end(&args), nullptr, nullptr, nullptr, nullptr, nullptr);
    }
  }

  // The sink may be called on any thread, so it does nothing but copy and post. The name arrives
  // as a string_view and must become a string, since the viewed text may be gone when the UI
  // thread gets to it. The earlier sink is kept for the destructor to restore.
  void install_event_sink() {
    previous_sink = core::set_event_sink([token = std::weak_ptr<int>(alive), this](
                                             std::string_view name, const std::string& payload) {
      post_to_ui([token, this, name = std::string(name), payload] {
        if (!token.expired()) deliver(name, payload);
      });
    });
    sink_installed = true;
  }

  // ---- IPC ----
  // Converts the page's message and answers it on the UI thread; the route
  // itself is the neutral MessageRouter.
  void handle_message(NativeWindow* w, JSCValue* message, WebKitScriptMessageReply* raw_reply) {
    // Shared by the router's callback and the posted answer. If the router drops the callback
    // unused, the last reference goes and the PendingReply destructor rejects the page's promise.
    auto reply = std::make_shared<PendingReply>(raw_reply, jsc_value_get_context(message));
    PageCall call;
    call.window_label = w->options.label;
    // The address is read from the view itself and not from the message, so the page cannot choose
    // what the router is told.
    const char* uri = webkit_web_view_get_uri(w->view);
    call.page_uri = uri == nullptr ? "" : uri;
    auto cmd_value = adopt(jsc_value_object_get_property(message, "cmd"));
    // A command that is not a string stays empty and is still routed, so the page gets an answer
    // for it as well.
    if (jsc_value_is_string(cmd_value.get())) {
      GCharsPtr cmd_text(jsc_value_to_string(cmd_value.get()));
      call.command = cmd_text ? cmd_text.get() : "";
    }
    auto args_value = adopt(jsc_value_object_get_property(message, "args"));
    call.args = to_json_value(args_value.get());
    // The answer may come on another thread, and WebKit objects belong to the UI thread, hence the
    // post.
    router->route(std::move(call), [reply](Result<std::string> answer) {
      post_to_ui([reply, answer = std::move(answer)] { reply->finish(answer); });
    });
  }

  static gboolean on_message(WebKitUserContentManager*, JSCValue* message,
                             WebKitScriptMessageReply* reply, gpointer data) {
    auto* w = static_cast<NativeWindow*>(data);
    w->owner->handle_message(w, message, reply);
    // TRUE tells WebKit that the message is taken and that the reply may follow later.
    return TRUE;
  }

  // ---- window signals ----
  static gboolean on_delete(GtkWidget*, GdkEvent*, gpointer data) {
    auto* w = static_cast<NativeWindow*>(data);
    auto* self = w->owner;
    // FALSE lets GTK destroy the window now, TRUE keeps it. During an exit or teardown the windows
    // are already on their way out, so neither the hook nor another wait may hold them.
    if (self->exiting || self->tearing_down) return FALSE;
    if (w->closing) return TRUE;  // already waiting for its page
    // The hook is asked before `closing` is set. A close it prevents leaves the window as it was,
    // and the next close request asks again.
    if (self->options.hooks.window_event) {
      WindowEvent event(WindowEventKind::close_requested, w->options.label);
      self->options.hooks.window_event(*self, event);
      if (event.close_prevented()) return TRUE;
    }
    // The window stays until its page has finished its saves (or the wait's limit passed).
    w->closing = true;
    // Captures the label and not `w`: the window may be destroyed in some other way during the
    // wait, and then find returns null and nothing is left to do.
    self->save_wait->finish_saves({w->options.label}, [token = std::weak_ptr<int>(self->alive),
                                                       self, label = w->options.label] {
      if (token.expired()) return;
      if (auto* closing = self->find(label)) gtk_widget_destroy(closing->window);
    });
    return TRUE;
  }

  static void on_destroy(GtkWidget*, gpointer data) {
    auto* w = static_cast<NativeWindow*>(data);
    auto* self = w->owner;
    // A copy, because erasing the table entry below frees `w` and its options while the label is
    // still needed.
    const std::string label = w->options.label;
    w->message_signal.disconnect();
    webkit_user_content_manager_unregister_script_message_handler(w->content.get(),
                                                                  kScriptMessageHandler.data());
    self->hub.forget(label);
    // Tells a running wait that no answer will come from this window, so the wait need not last
    // until its limit.
    self->save_wait->window_gone(label);
    if (!self->tearing_down && self->options.hooks.window_event) {
      // Sent before the entry is erased, so has_window still says true for this label inside the
      // hook.
      WindowEvent event(WindowEventKind::destroyed, label);
      self->options.hooks.window_event(*self, event);
    }
    if (self->tearing_down) return;  // the owner clears its table itself
    // This frees `w`, so nothing below may use it.
    self->windows.erase(label);
    if (self->windows.empty()) {
      // The hook may have called exit already, and then its exit code stands.
      if (!self->exiting) self->exit(0);
    } else if (label == kMainWindow && !self->exiting) {
      self->close_windows_left();
    }
  }

  // The main window's close ends the launcher: the windows left (the mini panel, shown or
  // hidden by close-to-tray) finish their pages' saves and go with it, so the process exits
  // instead of living on without a window to bring back.
  void close_windows_left() {
    // With the main window gone and one other left, that one is marked, its page saves and it is
    // destroyed; on_destroy then finds the table empty and calls exit(0). Labels are collected,
    // not pointers, since a window may go during the wait.
    std::vector<std::string> labels;
    for (auto& [label, left] : windows) {
      if (left->closing) continue;  // already waiting for its page, then destroyed
      left->closing = true;
      labels.push_back(label);
    }
    if (labels.empty()) return;
    save_wait->finish_saves(labels, [token = std::weak_ptr<int>(alive), self = this, labels] {
      if (token.expired()) return;
      for (const auto& label : labels)
        if (auto* left = self->find(label)) gtk_widget_destroy(left->window);
    });
  }

  static gboolean on_window_state(GtkWidget*, GdkEventWindowState* event, gpointer data) {
    static_cast<NativeWindow*>(data)->minimized =
        (event->new_window_state & GDK_WINDOW_STATE_ICONIFIED) != 0;
    return FALSE;
  }

  static gboolean on_press(GtkWidget*, GdkEventButton* event, gpointer data) {
    auto* w = static_cast<NativeWindow*>(data);
    // GDK reports a double click with an extra event of another type after the plain presses, and
    // only plain ones are kept. FALSE below passes the event on, so the page still sees it.
    if (event->type == GDK_BUTTON_PRESS) {
      w->last_press = ButtonPress{event->button, static_cast<gint>(event->x_root),
                                  static_cast<gint>(event->y_root), event->time, true};
    }
    return FALSE;
  }

  static void on_load_changed(WebKitWebView*, WebKitLoadEvent event, gpointer data) {
    auto* w = static_cast<NativeWindow*>(data);
    // A new document is starting, so the old one's subscriptions have no handlers left behind
    // them. Without this a reloaded page would still count as a listener before it had subscribed
    // again.
    if (event == WEBKIT_LOAD_STARTED) w->owner->hub.forget(w->options.label);
  }

  static gboolean on_decide_policy(WebKitWebView*, WebKitPolicyDecision* decision,
                                   WebKitPolicyDecisionType type, gpointer data) {
    auto* w = static_cast<NativeWindow*>(data);
    if (type == WEBKIT_POLICY_DECISION_TYPE_NEW_WINDOW_ACTION) {
      webkit_policy_decision_ignore(decision);  // external links go through the opener
      return TRUE;
    }
    // TRUE means that the decision was made here; FALSE leaves it to WebKit's default handling.
    if (type != WEBKIT_POLICY_DECISION_TYPE_NAVIGATION_ACTION) return FALSE;
    auto* action = webkit_navigation_policy_decision_get_navigation_action(
        WEBKIT_NAVIGATION_POLICY_DECISION(decision));
    if (webkit_navigation_action_get_navigation_type(action) == WEBKIT_NAVIGATION_TYPE_RELOAD) {
      // A reload passes here twice. The first time the flag is false, so the reload is ignored and
      // the wait begins. Its callback sets the flag and reloads, and the second pass clears the
      // flag and goes on to the address check.
      if (w->reload_after_saves) {
        w->reload_after_saves = false;
      } else {
        // The page finishes its saves first; the reload then runs again and passes.
        webkit_policy_decision_ignore(decision);
        auto* self = w->owner;
        self->save_wait->finish_saves({w->options.label}, [token = std::weak_ptr<int>(self->alive),
                                                           self, label = w->options.label] {
          if (token.expired()) return;
          if (auto* reloading = self->find(label)) {
            reloading->reload_after_saves = true;
            webkit_web_view_reload(reloading->view);
          }
        });
        return TRUE;
      }
    }
    const char* uri = webkit_uri_request_get_uri(webkit_navigation_action_get_request(action));
    const std::string target = uri == nullptr ? "" : uri;
    // A view may show only the application's own pages or about:blank; any other navigation is
    // dropped and the present page stays.
    if (!is_own_page(target, w->owner->ctx.config) && target != "about:blank") {
      webkit_policy_decision_ignore(decision);
      return TRUE;
    }
    return FALSE;
  }

  // Null means that no new view is made for a page that tries to open a window.
  static GtkWidget* on_create(WebKitWebView*, WebKitNavigationAction*, gpointer) { return nullptr; }

  // The page's process ended under its window (a crash, the memory limit): the launcher
  // log says so, since the window alone shows nothing but a blank page.
  static void on_web_process_terminated(WebKitWebView*, WebKitWebProcessTerminationReason reason,
                                        gpointer data) {
    auto* w = static_cast<NativeWindow*>(data);
    const char* why = reason == WEBKIT_WEB_PROCESS_CRASHED                 ? "crashed"
                      : reason == WEBKIT_WEB_PROCESS_EXCEEDED_MEMORY_LIMIT ? "memory limit"
                                                                           : "ended";
    core::append_log("launcher.log",
                     std::string("page process ") + why + " in " + w->options.label);
  }
};

// Builds the window in full before it loads anything: content manager and script first, then the
// view, the toplevel, the signals and the table entry. A label may be used by one window at a
// time, since the table, the hub and the save waits all go by it.
Status Shell::Impl::create_window(const config::WindowConfig& o) {
  if (has_window(o.label)) return fail("a window labelled " + o.label + " already exists");
  auto w = std::make_unique<NativeWindow>();
  w->owner = this;
  w->options = o;

  // Each window has its own manager, so the handler's user data tells which window a message came
  // from.
  w->content = adopt(webkit_user_content_manager_new());
  UserScriptPtr script(
      webkit_user_script_new(kBootstrapScript.data(), WEBKIT_USER_CONTENT_INJECT_TOP_FRAME,
                             WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, nullptr, nullptr));
  webkit_user_content_manager_add_script(w->content.get(), script.get());
  // Connected before the handler is registered, so that no message can arrive without a receiver.
  // The part after "::" must be the same as kScriptMessageHandler.
  w->message_signal =
      SignalConnection(w->content.get(), "script-message-with-reply-received::zolvex",
                       G_CALLBACK(&Impl::on_message), w.get());
  webkit_user_content_manager_register_script_message_handler_with_reply(
      w->content.get(), kScriptMessageHandler.data(), nullptr);

  auto settings = adopt(webkit_settings_new());
  webkit_settings_set_enable_developer_extras(settings.get(), ctx.config.use_dev_server);
  webkit_settings_set_enable_write_console_messages_to_stdout(settings.get(),
                                                              options.console_to_stdout);
  webkit_settings_set_javascript_can_open_windows_automatically(settings.get(), FALSE);
  tune_web_view_settings(settings.get());

  // Windows share one web context (and so local storage); later views also
  // share the first view's web process.
  WebKitWebView* related = windows.empty() ? nullptr : windows.begin()->second->view;
  const gboolean automated = automation && o.label == kMainWindow;
  // These properties can be set only while the view is constructed. A related view takes its web
  // context from the first one, so the context is named only in the second branch.
  GtkWidget* view_widget =
      related != nullptr
          ? GTK_WIDGET(g_object_new(WEBKIT_TYPE_WEB_VIEW, "related-view", related,
                                    "user-content-manager", w->content.get(), "settings",
                                    settings.get(), "is-controlled-by-automation", automated,
                                    nullptr))
          : GTK_WIDGET(g_object_new(WEBKIT_TYPE_WEB_VIEW, "web-context", web_context.get(),
                                    "user-content-manager", w->content.get(), "settings",
                                    settings.get(), "is-controlled-by-automation", automated,
                                    nullptr));
  w->view = WEBKIT_WEB_VIEW(view_widget);
  // Brings channels of 0 to 255 into GDK's range of 0 to 1: 255 becomes 1.0 and 51 becomes 0.2.
  const GdkRGBA bg{o.background_color.red / 255.0, o.background_color.green / 255.0,
                   o.background_color.blue / 255.0, o.background_color.alpha / 255.0};
  webkit_web_view_set_background_color(w->view, &bg);

  w->window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  auto* win = GTK_WINDOW(w->window);
  gtk_window_set_title(win, o.title.c_str());
  gtk_window_set_default_size(win, o.width, o.height);
  GdkGeometry hints{};
  int mask = 0;
  // One limit may be set without the other. A minimum width of 400 alone gives 400 by 0, and in
  // the block below a missing maximum becomes G_MAXINT, which is no limit in practice.
  if (o.min_width || o.min_height) {
    hints.min_width = o.min_width.value_or(0);
    hints.min_height = o.min_height.value_or(0);
    mask |= GDK_HINT_MIN_SIZE;
  }
  if (o.max_width || o.max_height) {
    hints.max_width = o.max_width.value_or(G_MAXINT);
    hints.max_height = o.max_height.value_or(G_MAXINT);
    mask |= GDK_HINT_MAX_SIZE;
  }
  if (mask != 0)
    gtk_window_set_geometry_hints(win, nullptr, &hints, static_cast<GdkWindowHints>(mask));
  gtk_window_set_decorated(win, o.decorations);
  gtk_window_set_resizable(win, o.resizable);
  gtk_window_set_keep_above(win, o.always_on_top);
  gtk_window_set_skip_taskbar_hint(win, o.skip_taskbar);
  gtk_window_set_skip_pager_hint(win, o.skip_taskbar);
  if (o.center) gtk_window_set_position(win, GTK_WIN_POS_CENTER);
  // The position counts only when both coordinates are given; a lone x or y is ignored.
  if (o.x && o.y) gtk_window_move(win, *o.x, *o.y);
  if (o.maximized) gtk_window_maximize(win);
  if (ctx.default_window_icon) {
    auto& icon = *ctx.default_window_icon;
    // The pixbuf borrows the pixels without copying, so the context's icon must outlive it. A row
    // is four bytes per pixel: 32 pixels make 128 bytes.
    auto pixbuf =
        adopt(gdk_pixbuf_new_from_data(icon.rgba.data(), GDK_COLORSPACE_RGB, TRUE, 8, icon.width,
                                       icon.height, icon.width * 4, nullptr, nullptr));
    gtk_window_set_icon(win, pixbuf.get());
  }
  // The window's own background, so nothing white shows before the first paint.
  w->css = adopt(gtk_css_provider_new());
  char css[96];
  std::snprintf(css, sizeof css, "window { background-color: rgba(%d,%d,%d,%.3f); }",
                o.background_color.red, o.background_color.green, o.background_color.blue,
                o.background_color.alpha / 255.0);
  gtk_css_provider_load_from_data(w->css.get(), css, -1, nullptr);
  gtk_style_context_add_provider(gtk_widget_get_style_context(w->window),
                                 GTK_STYLE_PROVIDER(w->css.get()),
                                 GTK_STYLE_PROVIDER_PRIORITY_APPLICATION);

  gtk_container_add(GTK_CONTAINER(w->window), view_widget);
  // The handlers keep this plain pointer. It stays right when `w` moves into the table below,
  // because only the ownership moves and not the object.
  auto* raw = w.get();
  w->signals.emplace_back(w->window, "delete-event", G_CALLBACK(&Impl::on_delete), raw);
  w->signals.emplace_back(w->window, "destroy", G_CALLBACK(&Impl::on_destroy), raw);
  w->signals.emplace_back(w->window, "window-state-event", G_CALLBACK(&Impl::on_window_state), raw);
  w->signals.emplace_back(view_widget, "button-press-event", G_CALLBACK(&Impl::on_press), raw);
  w->signals.emplace_back(view_widget, "load-changed", G_CALLBACK(&Impl::on_load_changed), raw);
  w->signals.emplace_back(view_widget, "decide-policy", G_CALLBACK(&Impl::on_decide_policy), raw);
  w->signals.emplace_back(view_widget, "create", G_CALLBACK(&Impl::on_create), raw);
  w->signals.emplace_back(view_widget, "web-process-terminated",
                          G_CALLBACK(&Impl::on_web_process_terminated), raw);

  const std::string url =
      ctx.config.use_dev_server ? ctx.config.dev_url + o.url : page_prefix() + o.url;
  // Entered before loading, so that handlers and commands from the new page find the window by its
  // label. `w` is empty from here on, which is why `raw` is used.
  windows.emplace(o.label, std::move(w));
  webkit_web_view_load_uri(raw->view, url.c_str());
  gtk_widget_show(view_widget);
  // A window configured as not visible still loads its page, and show_window can bring it up
  // later.
  if (o.visible) {
    gtk_widget_show(raw->window);
    if (o.focus) gtk_window_present(win);
  }
  return {};
}

// ---- Shell ----

Shell::Shell(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
// Defined here because deleting Impl needs its complete type, which this file alone has.
Shell::~Shell() = default;

// The calling thread becomes the UI thread, and the other methods must be called on it. The
// rendering environment is set up before GTK starts and is held in Impl until start has made the
// windows.
Result<std::unique_ptr<Shell>> Shell::create(ShellOptions options) {
  if (options.context == nullptr || options.context->assets == nullptr)
    return fail("the shell needs a context");
  auto rendering = std::make_unique<RenderingEnvironment>(chosen_acceleration_policy());
  if (!gtk_init_check(nullptr, nullptr)) return fail("cannot open a display: is DISPLAY set?");
  mark_ui_thread();
  auto impl = std::make_unique<Impl>(std::move(options));
  impl->rendering = std::move(rendering);
  const auto data = impl->options.data_dir.string(), cache = impl->options.cache_dir.string();
  impl->data_manager = adopt(WEBKIT_WEBSITE_DATA_MANAGER(
      g_object_new(WEBKIT_TYPE_WEBSITE_DATA_MANAGER, "base-data-directory", data.c_str(),
                   "base-cache-directory", cache.c_str(), nullptr)));
  impl->web_context = new_tuned_web_context(impl->data_manager.get());
  register_page_scheme(impl->web_context.get(), impl->options.context);
  // The callback keeps the plain Impl pointer, which stays the same when the unique_ptr moves into
  // the Shell. It looks the main view up on each call, since no window exists yet.
  impl->automation = allow_automation_if_asked(impl->web_context.get(), impl->options.args,
                                               [self = impl.get()]() -> WebKitWebView* {
                                                 auto* main = self->find(kMainWindow);
                                                 return main == nullptr ? nullptr : main->view;
                                               });
  return std::unique_ptr<Shell>(new Shell(std::move(impl)));
}

// True means that another instance is running and this process should end; false means that this
// one carries on, either as the holder of the socket or because no socket path was given.
Result<bool> Shell::hand_over_to_running_instance() {
  if (impl_->options.instance_socket.empty()) return false;
  auto* self = impl_.get();
  auto acquired =
      SingleInstance::acquire(impl_->options.instance_socket, impl_->options.args,
                              [self, token = std::weak_ptr<int>(impl_->alive)](
                                  const std::vector<std::string>& args, const std::string& cwd) {
                                if (!token.expired() && self->options.hooks.second_instance)
                                  self->options.hooks.second_instance(*self, args, cwd);
                              });
  if (!acquired) return acquired.error();
  if (!acquired.value()) return true;
  // Holding the object keeps the claim on the socket until teardown, or until restart releases it
  // for the new process.
  impl_->instance = std::move(acquired.value());
  return false;
}

// The sink is installed first, so events sent while the pages load are not lost. The first window
// that cannot be made ends the start with its error, and the setup hook runs last, when it can
// find every configured window.
Status Shell::start() {
  impl_->install_event_sink();
  for (const auto& w : impl_->ctx.config.windows) {
    if (auto created = impl_->create_window(w); !created) return created;
  }
  impl_->rendering.reset();
  if (impl_->options.hooks.setup) return impl_->options.hooks.setup(*impl_);
  return {};
}

int Shell::run() {
  // The setup hook may have ended the application already. Its quit found no loop to stop, so a
  // loop started now would have nothing to end it.
  if (impl_->exited) return impl_->code;
  impl_->loop.reset(g_main_loop_new(nullptr, FALSE));
  g_main_loop_run(impl_->loop.get());
  return impl_->code;
}

App& Shell::app() { return *impl_; }

// Turns the event loop without blocking and naps for 2 ms when there was nothing to do. `done` is
// asked before the deadline is checked, so a condition that already holds succeeds even with a
// timeout of zero.
bool Shell::pump_until(const std::function<bool()>& done, std::chrono::milliseconds timeout) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  while (!done()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    if (!g_main_context_iteration(nullptr, FALSE)) g_usleep(2000);
  }
  return true;
}

namespace {

struct EvaluateJob {
  std::function<void(Result<std::string>)> done;
};

// Takes over the job, calls `done` once, with the value or the error, and frees the job on return.
void on_evaluated(GObject* source, GAsyncResult* result, gpointer data) {
  std::unique_ptr<EvaluateJob> job(static_cast<EvaluateJob*>(data));
  GError* raw = nullptr;
  JSCValue* value =
      webkit_web_view_call_async_javascript_function_finish(WEBKIT_WEB_VIEW(source), result, &raw);
  GErrorPtr err(raw);
  if (value == nullptr) {
    job->done(fail(err ? err->message : "the script failed"));
    return;
  }
  auto owned = adopt(value);
  // Indent 0 gives compact JSON; a result without a JSON form, such as undefined, becomes "null".
  GCharsPtr json(jsc_value_to_json(value, 0));
  job->done(std::string(json ? json.get() : "null"));
}

struct SnapshotJob {
  std::filesystem::path path;
  std::function<void(Status)> done;
};

// The counterpart of on_evaluated for snapshots: the surface belongs to this function and is
// destroyed after writing, whether or not the file could be written.
void on_snapshot(GObject* source, GAsyncResult* result, gpointer data) {
  std::unique_ptr<SnapshotJob> job(static_cast<SnapshotJob*>(data));
  GError* raw = nullptr;
  cairo_surface_t* surface =
      webkit_web_view_get_snapshot_finish(WEBKIT_WEB_VIEW(source), result, &raw);
  GErrorPtr err(raw);
  if (surface == nullptr) {
    job->done(fail(std::string("could not take the snapshot: ") +
                   (err ? err->message : "unknown error")));
    return;
  }
  const auto rc = cairo_surface_write_to_png(surface, job->path.c_str());
  cairo_surface_destroy(surface);
  job->done(rc == CAIRO_STATUS_SUCCESS ? Status()
                                       : Status(fail("could not write " + job->path.string())));
}

}  // namespace

// `body` is the body of an async function, so it may use await and must return its result: "return
// 1 + 1;" answers "2". For an unknown label `done` runs before this returns, otherwise later from
// the event loop, which must be kept turning.
void Shell::evaluate(const std::string& label, const std::string& body,
                     std::function<void(Result<std::string>)> done) {
  auto* w = impl_->find(label);
  if (w == nullptr) {
    done(Impl::missing(label).error());
    return;
  }
  webkit_web_view_call_async_javascript_function(w->view, body.c_str(), -1, nullptr, nullptr,
                                                 nullptr, nullptr, on_evaluated,
                                                 new EvaluateJob{std::move(done)});
}

// Captures the visible part of the page only. As in evaluate, an unknown label is reported at once
// and other results come through the event loop.
void Shell::snapshot_png(const std::string& label, const std::filesystem::path& path,
                         std::function<void(Status)> done) {
  auto* w = impl_->find(label);
  if (w == nullptr) {
    done(Impl::missing(label));
    return;
  }
  webkit_web_view_get_snapshot(w->view, WEBKIT_SNAPSHOT_REGION_VISIBLE,
                               WEBKIT_SNAPSHOT_OPTIONS_NONE, nullptr, on_snapshot,
                               new SnapshotJob{path, std::move(done)});
}

// An unknown label answers false, just like a hidden window.
bool Shell::window_visible(const std::string& label) const {
  auto* w = impl_->find(label);
  return w != nullptr && gtk_widget_get_visible(w->window);
}

// Only asks: the window goes through on_delete like one closed by the user, so it may still be
// there when this returns, or stay if the hook prevents the close.
void Shell::request_close(const std::string& label) {
  if (auto* w = impl_->find(label)) gtk_window_close(GTK_WINDOW(w->window));
}

bool Shell::exited() const { return impl_->exited; }
// Set when the exit begins, so it can be read before exited() turns true; it is 0 until then.
int Shell::exit_code() const { return impl_->code; }

}  // namespace zl::shell
