#include "shell/web_view_tuning.hpp"

#include <array>

#include "platform/environment.hpp"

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

std::span<const EnvironmentDefault> rendering_environment(AccelerationPolicy policy) {
  // A render device named by the environment spares the EGL query; "none" names
  // no DRM node, so the web process renders without one, as it must here.
  static constexpr std::array kSoftware{
      EnvironmentDefault{"GDK_GL", "disable"},
      EnvironmentDefault{"WEBKIT_DISABLE_DMABUF_RENDERER", "1"},
      EnvironmentDefault{"WEBKIT_WEB_RENDER_DEVICE_FILE", "none"},
  };
  if (policy == AccelerationPolicy::never) return kSoftware;
  return {};
}

RenderingEnvironment::RenderingEnvironment(AccelerationPolicy policy) {
  for (const auto& setting : rendering_environment(policy)) {
    if (platform::set_environment_variable_if_unset(setting.name, setting.value))
      set_here_.push_back(setting.name);
  }
}

RenderingEnvironment::~RenderingEnvironment() {
  for (const char* name : set_here_) platform::unset_environment_variable(name);
}

}  // namespace zl::shell
