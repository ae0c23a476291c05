#include "shell/web_view_tuning.hpp"

namespace zl::shell {

AccelerationPolicy choose_acceleration_policy(bool gpu_render_node,
                                              std::optional<std::string_view> override_value) {
  if (override_value) {
    if (*override_value == "never") return AccelerationPolicy::never;
    if (*override_value == "always") return AccelerationPolicy::always;
    if (*override_value == "default") return AccelerationPolicy::webkit_default;
  }
  return gpu_render_node ? AccelerationPolicy::webkit_default : AccelerationPolicy::never;
}

}  // namespace zl::shell
