#pragma once
// Move-only owners for GLib things. `adopt` takes over a reference the caller
// already owns; `add_ref` adds one to a pointer that was only lent.

#include <glib-object.h>
#include <glib.h>

#include <memory>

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

}  // namespace zl::shell
