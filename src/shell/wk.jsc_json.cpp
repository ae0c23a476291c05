/*
 * Turns a value from the page into native JSON by recursion: to_json_value starts convert at depth
 * 0, and each array element or object member is converted one level deeper. The type tests run
 * from narrow to broad, because functions and arrays are objects too and would otherwise take the
 * object branch. A value that matches no branch, such as a symbol, ends as null.
 */
#include "shell/wk.jsc_json.hpp"

#include <cmath>
#include <string>

#include "shell/glib_handles.hpp"

namespace zl::shell {

namespace {

json::Value convert(JSCValue* v, int depth) {
  // The depth limit also ends cyclic objects, which would otherwise recurse without end.
  if (v == nullptr || depth > 64 || jsc_value_is_undefined(v) || jsc_value_is_null(v) ||
      jsc_value_is_function(v)) {
    return json::Value();
  }
  if (jsc_value_is_boolean(v)) return json::Value(static_cast<bool>(jsc_value_to_boolean(v)));
  if (jsc_value_is_number(v)) {
    const double d = jsc_value_to_double(v);
    // Below 2^53 in magnitude a double holds whole numbers exactly, so the casts lose nothing: 3.0
    // becomes unsigned 3 and -2.0 signed -2, while 1.5, NaN and 2^53 itself stay doubles.
    if (std::isfinite(d) && std::floor(d) == d && std::fabs(d) < 9007199254740992.0) {
      return d < 0 ? json::Value(static_cast<std::int64_t>(d))
                   : json::Value(static_cast<std::uint64_t>(d));
    }
    return json::Value(d);
  }
  if (jsc_value_is_string(v)) {
    // Taken with its length: a NUL inside the page's string is kept, so the
    // native side sees the very text the page sent.
    GBytesPtr bytes(jsc_value_to_string_as_bytes(v));
    gsize size = 0;
    const auto* data =
        bytes ? static_cast<const char*>(g_bytes_get_data(bytes.get(), &size)) : nullptr;
    return json::Value(data != nullptr ? std::string(data, size) : std::string());
  }
  if (jsc_value_is_array(v)) {
    json::Array out;
    auto length = adopt(jsc_value_object_get_property(v, "length"));
    const auto n = static_cast<guint>(jsc_value_to_int32(length.get()));
    for (guint i = 0; i < n; ++i) {
      auto item = adopt(jsc_value_object_get_property_at_index(v, i));
      out.push_back(convert(item.get(), depth + 1));
    }
    return json::Value(std::move(out));
  }
  if (jsc_value_is_object(v)) {
    json::Object out;
    gchar** names = jsc_value_object_enumerate_properties(v);
    for (gchar** p = names; p != nullptr && *p != nullptr; ++p) {
      auto member = adopt(jsc_value_object_get_property(v, *p));
      // Such members are left out, whereas in an array they become null so that later elements
      // keep their index.
      if (jsc_value_is_undefined(member.get()) || jsc_value_is_function(member.get())) continue;
      out[*p] = convert(member.get(), depth + 1);
    }
    g_strfreev(names);
    return json::Value(std::move(out));
  }
  return json::Value();
}

}  // namespace

json::Value to_json_value(JSCValue* value) { return convert(value, 0); }

}  // namespace zl::shell
