#pragma once

#include "framework/platform/app_links_plugin.h"
#include "framework/platform/app_switcher_plugin.h"
#include "framework/platform/audio_plugin.h"
#include "framework/platform/connectivity_plugin.h"
#include "framework/platform/file_selection_plugin.h"
#include "framework/platform/link_opener_plugin.h"
#include "framework/platform/location_plugin.h"
#include "framework/platform/motion_settings_plugin.h"
#include "framework/platform/printing_plugin.h"
#include "framework/platform/secure_storage_plugin.h"

#include <QtCore/QStringList>
#include <memory>

namespace tarvo {

// Holds the native plug-ins the host registers. Every slot starts with its "unavailable" default,
// so the app runs (and tests run) without a host. Header-only: the host fills it without linking the app.
class PlatformRegistrar {
public:
    // Registration names, in the order the host registers them.
    static QStringList pluginOrder() {
        return {"app_links", "audio_playback", "connectivity", "file_selection",
                "secure_storage", "location", "printing", "link_opener"};
    }

    void registerAppLinks(std::shared_ptr<AppLinksPlugin> p) { set(appLinks_, std::move(p), "app_links"); }
    void registerAudio(std::shared_ptr<AudioPlugin> p) { set(audio_, std::move(p), "audio_playback"); }
    void registerConnectivity(std::shared_ptr<ConnectivityPlugin> p) { set(connectivity_, std::move(p), "connectivity"); }
    void registerFileSelection(std::shared_ptr<FileSelectionPlugin> p) { set(files_, std::move(p), "file_selection"); }
    void registerSecureStorage(std::shared_ptr<SecureStoragePlugin> p) { set(secure_, std::move(p), "secure_storage"); }
    void registerLocation(std::shared_ptr<LocationPlugin> p) { set(location_, std::move(p), "location"); }
    void registerPrinting(std::shared_ptr<PrintingPlugin> p) { set(printing_, std::move(p), "printing"); }
    void registerLinkOpener(std::shared_ptr<LinkOpenerPlugin> p) { set(links_, std::move(p), "link_opener"); }
    // Not one of the host's native plug-ins: the toolkit's effects switch serves without it.
    void registerMotionSettings(std::shared_ptr<MotionSettingsPlugin> p) { set(motion_, std::move(p), "motion_settings"); }
    // Nor is the task switcher's description: without one the label is only kept.
    void registerAppSwitcher(std::shared_ptr<AppSwitcherPlugin> p) { set(switcher_, std::move(p), "app_switcher"); }

    AppLinksPlugin& appLinks() const { return *appLinks_; }
    AudioPlugin& audio() const { return *audio_; }
    ConnectivityPlugin& connectivity() const { return *connectivity_; }
    FileSelectionPlugin& fileSelection() const { return *files_; }
    SecureStoragePlugin& secureStorage() const { return *secure_; }
    LocationPlugin& location() const { return *location_; }
    PrintingPlugin& printing() const { return *printing_; }
    LinkOpenerPlugin& linkOpener() const { return *links_; }
    MotionSettingsPlugin& motionSettings() const { return *motion_; }
    AppSwitcherPlugin& appSwitcher() const { return *switcher_; }

    // Names in the order they were registered (a name registered twice appears twice).
    const QStringList& registrationLog() const { return log_; }

    // Back to the defaults (tests).
    void reset() { *this = PlatformRegistrar(); }

private:
    template <typename T>
    void set(std::shared_ptr<T>& slot, std::shared_ptr<T> plugin, const char* name) {
        slot = plugin ? std::move(plugin) : std::make_shared<T>();
        log_.append(QString::fromLatin1(name));
    }

    std::shared_ptr<AppLinksPlugin> appLinks_ = std::make_shared<AppLinksPlugin>();
    std::shared_ptr<AudioPlugin> audio_ = std::make_shared<AudioPlugin>();
    std::shared_ptr<ConnectivityPlugin> connectivity_ = std::make_shared<ConnectivityPlugin>();
    std::shared_ptr<FileSelectionPlugin> files_ = std::make_shared<FileSelectionPlugin>();
    std::shared_ptr<SecureStoragePlugin> secure_ = std::make_shared<SecureStoragePlugin>();
    std::shared_ptr<LocationPlugin> location_ = std::make_shared<LocationPlugin>();
    std::shared_ptr<PrintingPlugin> printing_ = std::make_shared<PrintingPlugin>();
    std::shared_ptr<LinkOpenerPlugin> links_ = std::make_shared<LinkOpenerPlugin>();
    std::shared_ptr<MotionSettingsPlugin> motion_ = std::make_shared<MotionSettingsPlugin>();
    std::shared_ptr<AppSwitcherPlugin> switcher_ = std::make_shared<AppSwitcherPlugin>();
    QStringList log_;
};

// The process's registrar, which the host fills through the app's C entry.
PlatformRegistrar& platformRegistrar();

}  // namespace tarvo
