#pragma once
// Move-only owners for GLib things. `adopt` takes over a reference the caller
// already owns, `adopt_floating` a new object's floating one; `add_ref` adds
// one to a pointer that was only lent.

#include <glib-object.h>
#include <glib.h>

#include <memory>
#include <utility>

namespace zl::shell {

struct GObjectUnref {
  void operator()(gpointer p) const noexcept {
    if (p != nullptr) g_object_unref(p);
  }
};
template <class T>
using GObjectPtr = std::unique_ptr<T, GObjectUnref>;

template <class T>
GObjectPtr<T> adopt(T* p) {
  return GObjectPtr<T>(p);
}
// Takes over a new object's floating reference (a GTK widget nobody holds yet).
template <class T>
GObjectPtr<T> adopt_floating(T* p) {
  if (p != nullptr) g_object_ref_sink(p);
  return GObjectPtr<T>(p);
}
template <class T>
GObjectPtr<T> add_ref(T* p) {
  if (p != nullptr) g_object_ref(p);
  return GObjectPtr<T>(p);
}

struct GFreeChars {
  void operator()(gchar* p) const noexcept { g_free(p); }
};
using GCharsPtr = std::unique_ptr<gchar, GFreeChars>;

struct GErrorFree {
  void operator()(GError* e) const noexcept {
    if (e != nullptr) g_error_free(e);
  }
};
using GErrorPtr = std::unique_ptr<GError, GErrorFree>;

struct GBytesUnref {
  void operator()(GBytes* b) const noexcept {
    if (b != nullptr) g_bytes_unref(b);
  }
};
using GBytesPtr = std::unique_ptr<GBytes, GBytesUnref>;

struct GMainLoopUnref {
  void operator()(GMainLoop* loop) const noexcept {
    if (loop != nullptr) g_main_loop_unref(loop);
  }
};
using GMainLoopPtr = std::unique_ptr<GMainLoop, GMainLoopUnref>;

// One connected signal handler. It holds a reference on the instance, so the
// handler can always be disconnected, and disconnects it when destroyed.
class SignalConnection {
 public:
  SignalConnection() = default;
  // Connects `handler` to `signal` of `instance` (a GObject) with `data`.
  SignalConnection(gpointer instance, const char* signal, GCallback handler, gpointer data)
      : instance_(add_ref(G_OBJECT(instance))),
        id_(g_signal_connect(instance, signal, handler, data)) {}
  SignalConnection(SignalConnection&& other) noexcept
      : instance_(std::move(other.instance_)), id_(std::exchange(other.id_, 0)) {}
  SignalConnection& operator=(SignalConnection&& other) noexcept {
    if (this != &other) {
      disconnect();
      instance_ = std::move(other.instance_);
      id_ = std::exchange(other.id_, 0);
    }
    return *this;
  }
  SignalConnection(const SignalConnection&) = delete;
  SignalConnection& operator=(const SignalConnection&) = delete;
  ~SignalConnection() { disconnect(); }

  gulong id() const { return id_; }
  void disconnect() noexcept {
    if (instance_ && id_ != 0 && g_signal_handler_is_connected(instance_.get(), id_))
      g_signal_handler_disconnect(instance_.get(), id_);
    id_ = 0;
    instance_.reset();
  }

 private:
  GObjectPtr<GObject> instance_;
  gulong id_ = 0;
};

}  // namespace zl::shell
