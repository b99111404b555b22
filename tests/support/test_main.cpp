// Shared main of every test executable: a QApplication on the offscreen platform, with the
// standard paths in test mode so no test touches the user's own configuration.
#include "core/theme/app_theme.h"
#include "core/theme/theme_in_force.h"

#include <gtest/gtest.h>

#include <QtCore/QEvent>
#include <QtCore/QFileInfo>
#include <QtCore/QStandardPaths>
#include <QtWidgets/QApplication>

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
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    QApplication::setOrganizationName("TarvoTests");
    // One data folder per test program, so programs that ctest runs side by side never share a
    // preference store (the offline queue, device copies) and cannot clear each other's entries.
    QApplication::setApplicationName(u"tarvo_tests_"_s + QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName());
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
