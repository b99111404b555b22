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

struct FirstFrame {
    MainWindow* window;
    SingleInstance* instance;
};

void showWhenFirstFrameReady(void* context) {
    const auto* frame = static_cast<const FirstFrame*>(context);
    frame->window->showAtSavedPlacement();
    closeAfterShowWhenAsked(frame->window);
    // Listening for later starts waits a turn past the shown window: one that comes meanwhile asks again.
    QTimer::singleShot(0, frame->instance, [instance = frame->instance] { instance->listen(); });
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
    FirstFrame frame{&window, &instance};
    QWidget* root = app.createRootView(tarvo::host::entryArguments(arguments), &showWhenFirstFrameReady, &frame);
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
    // Named before the application object, so the single-start claim finds the data folder meanwhile.
    QApplication::setOrganizationName("Tarvo");
    QApplication::setApplicationName("Zazudiz");
    QApplication::setApplicationVersion(tarvo::build::appVersionWithBuild);
    // Once per user: a second copy would write the same preference store and offline queue. The lock is
    // taken on a worker while the application object and the window are made: writing it waits for the
    // disk. The window's thread listens for later starts once it has been shown.
    SingleInstance instance(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
    std::future<SingleInstance::Role> claimed =
        std::async(std::launch::async, [&instance] { return instance.takeLock(); });
    QApplication application(argc, argv);
    tarvo::host::startReadingInstalledFonts();
    // The application code loads on a worker meanwhile: claiming the single start and building the window
    // need none of it (its static data touches no thread's objects). Its preparation, which registers its
    // fonts, waits there for the system's font configuration. A later start that hands over waits for the
    // load only to end.
    AppLibrary app;
    const QString appPath = QDir(QCoreApplication::applicationDirPath()).filePath("data/app");
    std::future<bool> loaded = std::async(std::launch::async, [&app, appPath] {
        if (!app.open(appPath)) return false;
        tarvo::host::awaitFontConfiguration();
        app.prepare();
        return true;
    });
    int code = 0;
    switch (claimed.get()) {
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
    // code missing, a hand-over) otherwise aborted in the font read. The load is awaited first, since
    // its preparation puts work of its own in the pool.
    if (loaded.valid()) loaded.wait();  // taken already when the program ran
    QThreadPool::globalInstance()->waitForDone();
    if (code == 0) tarvo::host::uninitialiseCom();
    return code;
}
