#pragma once
// How the web views are tuned for memory and start-up. Neutral: the WebKit glue
// (wk.web_view_tuning.hpp) applies the choice.

#include <optional>
#include <string_view>

namespace zl::shell {

enum class AccelerationPolicy { webkit_default, never, always };

// The environment variable through which a user overrides the choice:
// "never", "always" or "default"; any other value is ignored.
inline constexpr const char* kAccelerationVariable = "ZOLVEX_WEBVIEW_ACCELERATION";

// NEVER where the machine has no usable GPU render node (compositing on a
// software rasteriser doubles the web process and delays the first paint),
// WebKit's default where it has one; a recognised override wins either way.
[[nodiscard]] AccelerationPolicy choose_acceleration_policy(
    bool gpu_render_node, std::optional<std::string_view> override_value);

}  // namespace zl::shell
