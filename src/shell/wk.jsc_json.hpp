#pragma once
// Converts a JavaScript value from the page (a JSCValue) into a json::Value.

#include <jsc/jsc.h>

#include "model/json_value.hpp"

namespace zl::shell {

// Objects and arrays are followed up to 64 levels; functions, undefined and
// symbols become null. Whole numbers become integers.
json::Value to_json_value(JSCValue* value);

}  // namespace zl::shell
