// Shared main of every test executable: a QApplication on the offscreen platform, with the
// standard paths in test mode under a home of its own, so no test touches the user's configuration or
// another test program's.
#include "core/theme/app_theme.h"
#include "core/theme/theme_in_force.h"

#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QEvent>
#include <QtCore/QStandardPaths>
#include <QtCore/QTemporaryDir>
#include <QtWidgets/QApplication>
#include <optional>

namespace {

// Every test starts in the application's own look, as the program does, whatever the tests before it
// applied: views, and the gallery images taken of them, never depend on the order the tests run in.
class AppLookPerTest : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override {
        tarvo::applyThemeToApplication(tarvo::AppTheme::lightTheme());
    }
};

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // The test mode's folders lie under the home, which every test program of the machine shares: programs
    // run side by side would read and lock one preference store. Each program gets a home of its own; a
    // test program it starts as a child keeps the home it is given.
    std::optional<QTemporaryDir> ownHome;
    if (qEnvironmentVariableIsEmpty("TARVO_TEST_HOME")) {
        ownHome.emplace(QDir::tempPath() + QStringLiteral("/tarvo-tests-XXXXXX"));
        qputenv("TARVO_TEST_HOME", ownHome->path().toUtf8());
        qputenv("HOME", ownHome->path().toUtf8());
    }
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    QApplication::setOrganizationName("TarvoTests");
    QApplication::setApplicationName("tarvo_tests");
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new AppLookPerTest);
    const int result = RUN_ALL_TESTS();
    // What the last test left posted (resumptions of tasks whose owner went, deferred deletions) runs
    // now, so it ends before the leak check instead of counting as leaked.
    for (int pass = 0; pass < 3; ++pass) {
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QApplication::processEvents();
    }
    return result;
}
