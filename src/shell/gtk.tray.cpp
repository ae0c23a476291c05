#include <gio/gio.h>
#include <gtk/gtk.h>
#include <libayatana-appindicator/app-indicator.h>

#include <string>
#include <system_error>

#include "platform/file_ops.hpp"
#include "shell/glib_handles.hpp"
#include "shell/tray.hpp"

namespace zl::shell {

namespace {

class IndicatorTray final : public Tray {
 public:
  explicit IndicatorTray(TraySpec spec) : spec_(std::move(spec)) {}
  ~IndicatorTray() override {
    signals_.clear();
    if (menu_) gtk_widget_destroy(menu_.get());
  }

  Status build(const std::filesystem::path& icon_dir) {
    std::error_code ec;
    (void)platform::file_ops().make_folders(icon_dir);
    const auto png = icon_dir / (spec_.id + ".png");
    auto pixbuf = adopt(gdk_pixbuf_new_from_data(spec_.icon.rgba.data(), GDK_COLORSPACE_RGB, TRUE,
                                                 8, spec_.icon.width, spec_.icon.height,
                                                 spec_.icon.width * 4, nullptr, nullptr));
    GError* raw = nullptr;
    if (!pixbuf || !gdk_pixbuf_save(pixbuf.get(), png.c_str(), "png", &raw, nullptr)) {
      GErrorPtr err(raw);
      return fail(std::string("could not write the tray icon: ") +
                  (err ? err->message : "unknown error"));
    }

    menu_ = adopt_floating(gtk_menu_new());
    for (const auto& item : spec_.menu) {
      GtkWidget* widget = gtk_menu_item_new_with_label(item.text.c_str());
      g_object_set_data_full(G_OBJECT(widget), "zl-item-id", g_strdup(item.id.c_str()), g_free);
      signals_.emplace_back(widget, "activate", G_CALLBACK(&IndicatorTray::on_activate), this);
      gtk_menu_shell_append(GTK_MENU_SHELL(menu_.get()), widget);
      gtk_widget_show(widget);
    }

    // Without a tray host on the session bus the indicator falls back to a
    // status icon and looks for its icon folder in the default icon theme's
    // search path; that look-up reads past the end of the path list unless
    // the folder is in it. Putting it there first (which the fallback would
    // do anyway) ends the look-up inside the list.
    // The indicator compares the folder's resolved form.
    std::string theme_path = std::filesystem::weakly_canonical(icon_dir, ec).string();
    if (ec) theme_path = icon_dir.string();
    GtkIconTheme* theme = gtk_icon_theme_get_default();
    if (theme != nullptr && !in_search_path(theme, theme_path)) {
      gtk_icon_theme_append_search_path(theme, theme_path.c_str());
    }
    indicator_ = adopt(app_indicator_new_with_path(spec_.id.c_str(), spec_.id.c_str(),
                                                   APP_INDICATOR_CATEGORY_APPLICATION_STATUS,
                                                   theme_path.c_str()));
    if (!indicator_) return fail("could not build the tray icon");
    app_indicator_set_title(indicator_.get(), spec_.tooltip.c_str());
    app_indicator_set_icon_full(indicator_.get(), spec_.id.c_str(), spec_.tooltip.c_str());
    app_indicator_set_menu(indicator_.get(), GTK_MENU(menu_.get()));
    app_indicator_set_status(indicator_.get(), APP_INDICATOR_STATUS_ACTIVE);
    return {};
  }

  // Asks the session bus's status-notifier watcher whether a host (a panel that draws the
  // icons) is registered. No bus, no watcher or no answer within the limit count as none;
  // an X11 notification area alone counts as none too, so such a desktop minimises rather
  // than hides, which still leaves the window reachable.
  bool shown() const override {
    GError* raw = nullptr;
    auto bus = adopt(g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, &raw));
    GErrorPtr bus_error(raw);
    if (!bus) return false;
    raw = nullptr;
    GVariant* reply = g_dbus_connection_call_sync(
        bus.get(), "org.kde.StatusNotifierWatcher", "/StatusNotifierWatcher",
        "org.freedesktop.DBus.Properties", "Get",
        g_variant_new("(ss)", "org.kde.StatusNotifierWatcher", "IsStatusNotifierHostRegistered"),
        G_VARIANT_TYPE("(v)"), G_DBUS_CALL_FLAGS_NO_AUTO_START, kWatcherAnswerMs, nullptr, &raw);
    GErrorPtr call_error(raw);
    if (reply == nullptr) return false;
    GVariant* value = nullptr;
    g_variant_get(reply, "(v)", &value);
    const bool registered = value != nullptr &&
                            g_variant_is_of_type(value, G_VARIANT_TYPE_BOOLEAN) &&
                            g_variant_get_boolean(value);
    if (value != nullptr) g_variant_unref(value);
    g_variant_unref(reply);
    return registered;
  }

 private:
  static constexpr gint kWatcherAnswerMs = 500;

  static bool in_search_path(GtkIconTheme* theme, const std::string& folder) {
    gchar** paths = nullptr;
    gint count = 0;
    gtk_icon_theme_get_search_path(theme, &paths, &count);
    bool found = false;
    for (gint i = 0; i < count && !found; ++i) found = folder == paths[i];
    g_strfreev(paths);
    return found;
  }

  static void on_activate(GtkMenuItem* item, gpointer self) {
    auto* tray = static_cast<IndicatorTray*>(self);
    const char* id = static_cast<const char*>(g_object_get_data(G_OBJECT(item), "zl-item-id"));
    if (id != nullptr && tray->spec_.on_menu) tray->spec_.on_menu(id);
  }

  TraySpec spec_;
  GObjectPtr<GtkWidget> menu_;
  GObjectPtr<AppIndicator> indicator_;
  std::vector<SignalConnection> signals_;
};

}  // namespace

Result<std::unique_ptr<Tray>> build_tray(TraySpec spec, const std::filesystem::path& icon_dir) {
  auto tray = std::make_unique<IndicatorTray>(std::move(spec));
  if (auto built = tray->build(icon_dir); !built) return built.error();
  return std::unique_ptr<Tray>(std::move(tray));
}

}  // namespace zl::shell
