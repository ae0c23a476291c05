#pragma once
// The one doorway to the UI thread: GTK and WebKit are touched only there.

#include <functional>

namespace zl::shell {

// Marks the calling thread as the UI thread (the shell does this once).
void mark_ui_thread();
bool on_ui_thread();

// Runs `fn` on the UI thread (the default main context): at once when called
// there, else queued. Safe from any thread.
void post_to_ui(std::function<void()> fn);

// Queues `fn` for the UI thread even when called on it. Safe from any thread.
void queue_on_ui(std::function<void()> fn);

}  // namespace zl::shell
