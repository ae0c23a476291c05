#include <gtk/gtk.h>
#include <libayatana-appindicator/app-indicator.h>

#include <system_error>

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
    std::filesystem::create_directories(icon_dir, ec);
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

    indicator_ = adopt(app_indicator_new_with_path(spec_.id.c_str(), spec_.id.c_str(),
                                                   APP_INDICATOR_CATEGORY_APPLICATION_STATUS,
                                                   icon_dir.c_str()));
    if (!indicator_) return fail("could not build the tray icon");
    app_indicator_set_title(indicator_.get(), spec_.tooltip.c_str());
    app_indicator_set_icon_full(indicator_.get(), spec_.id.c_str(), spec_.tooltip.c_str());
    app_indicator_set_menu(indicator_.get(), GTK_MENU(menu_.get()));
    app_indicator_set_status(indicator_.get(), APP_INDICATOR_STATUS_ACTIVE);
    return {};
  }

 private:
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
