// tarvo_zazudiz: opens the main window, loads the application code from the data folder, registers
// the native plug-ins and shows the window once the app's first frame is ready.
#include "app_library.h"
#include "command_line.h"
#include "installed_fonts.h"
#include "main_window.h"
#include "native_plugins.h"
#include "placement_store.h"
#include "single_instance.h"
#include "tarvo_build_settings.h"
#include "windows_integration.h"

#include <QtCore/QDir>
#include <QtCore/QStandardPaths>
#include <QtCore/QThreadPool>
#include <QtCore/QTimer>
#include <QtWidgets/QApplication>
#include <future>
#include <iostream>

namespace {

using tarvo::host::AppLibrary;
using tarvo::host::MainWindow;
using tarvo::host::SingleInstance;

// A check-out hook for automated runs: closes the window the given time after it was shown, the same
// way a user's close does. "shown" on standard output marks the moment, for the start-up benchmark.
void closeAfterShowWhenAsked(MainWindow* window) {
    bool ok = false;
    const int ms = qEnvironmentVariableIntValue("TARVO_HOST_CLOSE_AFTER_SHOW_MS", &ok);
    if (!ok) return;
    QTimer::singleShot(0, window, [] { std::cout << "shown" << std::endl; });
    QTimer::singleShot(ms, window, &QWidget::close);
}

void showWhenFirstFrameReady(void* context) {
    auto* window = static_cast<MainWindow*>(context);
    window->showAtSavedPlacement();
    closeAfterShowWhenAsked(window);
}

// A later start of the program for the same user brings this window forward. With the check-out hook
// set, "handed over" on standard output marks each time.
void comeForwardOnHandOver(SingleInstance& instance, MainWindow& window) {
    const bool report = qEnvironmentVariableIsSet("TARVO_HOST_CLOSE_AFTER_SHOW_MS");
    QObject::connect(&instance, &SingleInstance::handOverArrived, &window, [&window, report] {
        window.comeForward();
        if (report) std::cout << "handed over" << std::endl;
    });
}

int run(QApplication& application, SingleInstance& instance, const AppLibrary& app, std::future<bool>& loaded) {
    MainWindow window(tarvo::host::makePlatformPlacementStore());
    comeForwardOnHandOver(instance, window);
    if (!loaded.get()) {
        std::cerr << "Failed to load the application code: " << app.errorString().toStdString() << '\n';
        return 1;
    }
    const QStringList arguments = application.arguments();
    tarvo::host::registerNativePlugins(*app.registrar(), arguments.mid(1));
    tarvo::host::awaitFontConfiguration();
    QWidget* root = app.createRootView(tarvo::host::entryArguments(arguments), &showWhenFirstFrameReady, &window);
    if (!root) {
        std::cerr << "Failed to create view controller.\n";
        return 1;
    }
    window.attachContent(root);
    application.exec();
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    // Begun before anything else: the first screen's text waits for the installed fonts, and this is most of
    // reading them.
    tarvo::host::startReadingFontConfiguration();
    tarvo::host::attachConsole();
    tarvo::host::initialiseCom();
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
    QApplication application(argc, argv);
    tarvo::host::startReadingInstalledFonts();
    QApplication::setOrganizationName("Tarvo");
    QApplication::setApplicationName("Zazudiz");
    QApplication::setApplicationVersion(tarvo::build::appVersionWithBuild);
    // The application code loads on a worker meanwhile: claiming the single start and building the window
    // need none of it (its static data touches no thread's objects). A later start that hands over waits
    // for the load only to end.
    AppLibrary app;
    const QString appPath = QDir(QCoreApplication::applicationDirPath()).filePath("data/app");
    std::future<bool> loaded = std::async(std::launch::async, [&app, appPath] { return app.load(appPath); });
    // Once per user: a second copy would write the same preference store and offline queue.
    SingleInstance instance(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
    int code = 0;
    switch (instance.claim()) {
    case SingleInstance::Role::primary:
        code = run(application, instance, app, loaded);
        break;
    case SingleInstance::Role::handedOver:
        break;
    case SingleInstance::Role::unanswered:
        std::cerr << "The program is already running for this user but does not answer.\n";
        code = 1;
        break;
    }
    // Pool work reads the installed fonts through the application, so it ends while the application
    // stands: its own wait for the pool comes after its font database is gone. A quick end (the app
    // code missing, a hand-over) otherwise aborted in the font read.
    QThreadPool::globalInstance()->waitForDone();
    if (code == 0) tarvo::host::uninitialiseCom();
    return code;
}
