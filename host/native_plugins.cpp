/*
 * Hands the app's registrar the desktop implementation of each platform service. Some are built in
 * and created directly, others get the path of a module in the data folder beside the program, and
 * secure storage is chosen from the environment.
 */
#include "native_plugins.h"

#include "framework/platform/platform_registrar.h"
#include "plugins/desktop_app_links.h"
#include "plugins/desktop_link_opener.h"
#include "plugins/file_secure_storage.h"
#include "plugins/keychain_secure_storage.h"
#include "plugins/lazy_plugins.h"
#include "plugins/qt_file_dialogs.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>

namespace tarvo::host {

namespace {

// End-to-end runs name a folder to stand in for the system keychain (see FileSecureStorage).
std::shared_ptr<SecureStoragePlugin> secureStorage() {
    const QString testFolder = qEnvironmentVariable("TARVO_TEST_SECURE_STORE_DIR");
    // An unset and an empty variable both lead to the system keychain.
    if (!testFolder.isEmpty()) return std::make_shared<FileSecureStorage>(testFolder);
    return std::make_shared<KeychainSecureStorage>();
}

}  // namespace

// Needs the application object, since the program's folder is asked from it. `arguments` comes
// without the program's own name, which the caller has cut off.
void registerNativePlugins(PlatformRegistrar& registrar, const QStringList& arguments) {
    registrar.registerAppLinks(std::make_shared<DesktopAppLinks>(arguments));
    const QDir data(QDir(QCoreApplication::applicationDirPath()).filePath(u"data"_s));
    // The path has no file suffix: a program in /opt/x gives /opt/x/data/tarvo_audio.
    registrar.registerAudio(std::make_shared<LazyAudioPlayer>(data.filePath(u"tarvo_audio"_s)));
    registrar.registerConnectivity(std::make_shared<LazyConnectivity>(data.filePath(u"tarvo_connectivity"_s)));
    registrar.registerFileSelection(std::make_shared<QtFileDialogs>());
    registrar.registerSecureStorage(secureStorage());
    registrar.registerLocation(std::make_shared<LazyLocation>(data.filePath(u"tarvo_location"_s)));
    registrar.registerPrinting(std::make_shared<LazyPrinting>(data.filePath(u"tarvo_printing"_s)));
    registrar.registerLinkOpener(std::make_shared<DesktopLinkOpener>());
}

}  // namespace tarvo::host
