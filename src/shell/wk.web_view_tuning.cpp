#include "shell/wk.web_view_tuning.hpp"

#include <optional>
#include <string_view>

#include "platform/environment.hpp"
#include "platform/gpu_render_node.hpp"
#include "shell/web_view_tuning.hpp"

namespace zl::shell {
namespace {

WebKitHardwareAccelerationPolicy to_webkit(AccelerationPolicy policy) {
  switch (policy) {
    case AccelerationPolicy::never:
      return WEBKIT_HARDWARE_ACCELERATION_POLICY_NEVER;
    case AccelerationPolicy::always:
    case AccelerationPolicy::webkit_default:
      break;
  }
  return WEBKIT_HARDWARE_ACCELERATION_POLICY_ALWAYS;
}

}  // namespace

AccelerationPolicy chosen_acceleration_policy() {
  const auto value = platform::environment_variable(kAccelerationVariable);
  return choose_acceleration_policy(platform::gpu_render_node_available(),
                                    value ? std::optional<std::string_view>(*value) : std::nullopt);
}

GObjectPtr<WebKitWebContext> new_tuned_web_context(WebKitWebsiteDataManager* data_manager) {
  auto context = adopt(WEBKIT_WEB_CONTEXT(
      g_object_new(WEBKIT_TYPE_WEB_CONTEXT, "website-data-manager", data_manager, nullptr)));
  // One page from memory: nothing to keep for later visits.
  webkit_web_context_set_cache_model(context.get(), WEBKIT_CACHE_MODEL_DOCUMENT_VIEWER);
  return context;
}

void tune_web_view_settings(WebKitSettings* settings) {
  const AccelerationPolicy policy = chosen_acceleration_policy();
  if (policy != AccelerationPolicy::webkit_default)
    webkit_settings_set_hardware_acceleration_policy(settings, to_webkit(policy));
  // A single page that keeps its data in local storage: no back/forward cache,
  // databases, WebGL, full screen or site quirks. Media and speech stay on.
  webkit_settings_set_enable_page_cache(settings, FALSE);
  webkit_settings_set_enable_html5_database(settings, FALSE);
  webkit_settings_set_enable_webgl(settings, FALSE);
  webkit_settings_set_enable_fullscreen(settings, FALSE);
  webkit_settings_set_enable_site_specific_quirks(settings, FALSE);
}

}  // namespace zl::shell
