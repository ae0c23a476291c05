#pragma once
// The zolvex: URI scheme of the web context, served from the compiled-in page.

#include <webkit2/webkit2.h>

#include "config/app_context.hpp"

namespace zl::shell {

inline constexpr const char* kPageScheme = "zolvex";

// Registers the scheme on `context` as secure and CORS-enabled; requests are
// answered by serve_asset from `app_context` (which outlives the context).
void register_page_scheme(WebKitWebContext* context, const config::AppContext* app_context);

}  // namespace zl::shell
