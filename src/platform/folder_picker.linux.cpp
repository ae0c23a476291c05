#include "platform/folder_picker.hpp"

#include <gtk/gtk.h>

#include <filesystem>
#include <future>
#include <memory>
#include <mutex>
#include <system_error>
#include <thread>

namespace zl::platform {
namespace {

constexpr const char* kNoDisplay = "the folder picker needs a display, and none could be opened";

struct PickCall {
  FolderPickerRequest request;
  std::promise<std::optional<std::string>> chosen;
};

std::string start_folder_of(const std::optional<std::string>& start_in) {
  if (!start_in || start_in->empty()) return {};
  std::string folder = *start_in;
  if (folder.starts_with("\\\\?\\")) folder.erase(0, 4);
  std::error_code code;
  return std::filesystem::is_directory(folder, code) ? folder : std::string();
}

void on_response(GtkNativeDialog* dialog, gint response, gpointer data) {
  std::unique_ptr<PickCall> call(static_cast<PickCall*>(data));
  std::optional<std::string> folder;
  if (response == GTK_RESPONSE_ACCEPT) {
    if (gchar* name = gtk_file_chooser_get_filename(GTK_FILE_CHOOSER(dialog))) {
      gchar* valid = g_utf8_make_valid(name, -1);
      folder = valid;
      g_free(valid);
      g_free(name);
    }
  }
  call->chosen.set_value(std::move(folder));
  g_object_unref(dialog);  // the reference taken at creation
}

// Runs on the GTK main thread.
gboolean show_chooser(gpointer data) {
  auto* call = static_cast<PickCall*>(data);
  GtkFileChooserNative* dialog =
      gtk_file_chooser_native_new(call->request.title.c_str(), nullptr,
                                  GTK_FILE_CHOOSER_ACTION_SELECT_FOLDER, nullptr, nullptr);
  gtk_native_dialog_set_modal(GTK_NATIVE_DIALOG(dialog), FALSE);
  const std::string start = start_folder_of(call->request.start_in);
  if (!start.empty()) gtk_file_chooser_set_current_folder(GTK_FILE_CHOOSER(dialog), start.c_str());
  g_signal_connect(dialog, "response", G_CALLBACK(on_response), call);
  gtk_native_dialog_show(GTK_NATIVE_DIALOG(dialog));
  return G_SOURCE_REMOVE;
}

// True when the shell has set GTK up (its loop runs, or will, on the default
// context) or a private GTK loop could be started for it. Whether another
// thread holds the default context says nothing here: a caller may hold it
// for a moment, and a picker posted to it would then wait forever.
// The private loop's thread, quit and joined when the process ends so that
// it never runs GTK while the process tears down.
struct PrivateLoop {
  GMainLoop* loop = nullptr;
  std::thread thread;
  ~PrivateLoop() {
    if (loop != nullptr) g_main_loop_quit(loop);
    if (thread.joinable()) thread.join();
  }
};

bool ensure_ui_loop() {
  static std::mutex mutex;
  static bool private_loop = false;
  std::lock_guard lock(mutex);
  if (private_loop) return true;
  // GTK already set up by the shell: its loop runs, or will, on the default
  // context.
  if (gdk_display_get_default() != nullptr) return true;
  GMainContext* context = g_main_context_default();

  static PrivateLoop holder;
  holder.loop = g_main_loop_new(context, FALSE);
  std::promise<bool> ready;
  auto started = ready.get_future();
  holder.thread = std::thread([&ready, context] {
    const bool owner = g_main_context_acquire(context);
    if (!gtk_init_check(nullptr, nullptr)) {
      if (owner) g_main_context_release(context);
      ready.set_value(false);
      return;
    }
    ready.set_value(true);
    g_main_loop_run(holder.loop);  // until the process ends
    if (owner) g_main_context_release(context);
  });
  private_loop = started.get();
  if (!private_loop) {  // no display: the next call tries again with a new thread
    holder.thread.join();
    g_main_loop_unref(holder.loop);
    holder.loop = nullptr;
  }
  return private_loop;
}

}  // namespace

Result<std::optional<std::string>> pick_folder(const FolderPickerRequest& request) {
  if (!ensure_ui_loop()) return fail(kNoDisplay);
  auto call = std::make_unique<PickCall>();
  call->request = request;
  auto chosen = call->chosen.get_future();
  g_main_context_invoke(g_main_context_default(), show_chooser, call.release());
  return chosen.get();
}

}  // namespace zl::platform
