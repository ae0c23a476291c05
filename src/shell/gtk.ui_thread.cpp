#include <glib.h>

#include <atomic>
#include <thread>

#include "shell/ui_thread.hpp"

namespace zl::shell {

namespace {

std::atomic<std::thread::id> ui_thread_id{};

gboolean run_once(gpointer data) {
  (*static_cast<std::function<void()>*>(data))();
  return G_SOURCE_REMOVE;
}

void destroy_fn(gpointer data) { delete static_cast<std::function<void()>*>(data); }

}  // namespace

void mark_ui_thread() { ui_thread_id.store(std::this_thread::get_id()); }

bool on_ui_thread() { return ui_thread_id.load() == std::this_thread::get_id(); }

void post_to_ui(std::function<void()> fn) {
  if (on_ui_thread()) {
    fn();
    return;
  }
  queue_on_ui(std::move(fn));
}

// Attaching a source is safe from any thread; it runs where the default
// context is iterated, which is the UI thread.
void queue_on_ui(std::function<void()> fn) {
  GSource* source = g_idle_source_new();
  g_source_set_priority(source, G_PRIORITY_DEFAULT);
  g_source_set_callback(source, run_once, new std::function<void()>(std::move(fn)), destroy_fn);
  g_source_attach(source, nullptr);
  g_source_unref(source);
}

}  // namespace zl::shell
