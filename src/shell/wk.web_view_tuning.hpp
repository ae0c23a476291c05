#pragma once
// Applies the web views' tuning to WebKit objects: the hardware-acceleration
// policy, the cache model of a single-page application, the memory-pressure
// settings and the web features the page never uses. UI thread only.

#include <webkit2/webkit2.h>

#include "shell/glib_handles.hpp"
#include "shell/web_view_tuning.hpp"

namespace zl::shell {

// The policy for this machine: from its GPU render node and the user's
// override.
[[nodiscard]] AccelerationPolicy chosen_acceleration_policy();

// A web context over `data_manager` with the page's cache model and the web
// process's memory-pressure settings (those can only be set at construction).
[[nodiscard]] GObjectPtr<WebKitWebContext> new_tuned_web_context(
    WebKitWebsiteDataManager* data_manager);

// Sets the acceleration policy (chosen from the GPU render node and the
// user's override) and turns off the features the page never uses.
void tune_web_view_settings(WebKitSettings* settings);

}  // namespace zl::shell
