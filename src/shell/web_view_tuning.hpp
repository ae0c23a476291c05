#pragma once
// How the web views are tuned for memory and start-up. Neutral: the WebKit glue
// (wk.web_view_tuning.hpp) applies the choice.

#include <optional>
#include <span>
#include <string_view>
#include <vector>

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

struct EnvironmentDefault {
  const char* name;
  const char* value;
};

// What GDK and WebKit are told while the shell starts when the views never
// composite: GDK opens no GLX at start-up, and WebKit's UI process neither asks
// EGL for a render node nor probes its DMA-BUF renderer. Each of those loads
// Mesa's software rasteriser into the launcher's process (about 25 MiB and a
// few hundred milliseconds before the first paint) for nothing. Empty for the
// other policies.
[[nodiscard]] std::span<const EnvironmentDefault> rendering_environment(AccelerationPolicy policy);

// Sets the rendering environment of a policy for as long as it lives, each
// variable only where it is unset (a user's own setting wins), and unsets what
// it set when it ends, so that programs the launcher starts later inherit the
// user's environment unchanged.
class RenderingEnvironment {
 public:
  explicit RenderingEnvironment(AccelerationPolicy policy);
  ~RenderingEnvironment();
  RenderingEnvironment(const RenderingEnvironment&) = delete;
  RenderingEnvironment& operator=(const RenderingEnvironment&) = delete;

 private:
  std::vector<const char*> set_here_;
};

}  // namespace zl::shell
