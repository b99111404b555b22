// Shared main of every test executable: a QApplication on the offscreen platform, with the
// standard paths in test mode so no test touches the user's own configuration.
#include <gtest/gtest.h>

#include <QtCore/QEvent>
#include <QtCore/QStandardPaths>
#include <QtWidgets/QApplication>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    QApplication::setOrganizationName("TarvoTests");
    QApplication::setApplicationName("tarvo_tests");
    ::testing::InitGoogleTest(&argc, argv);
    const int result = RUN_ALL_TESTS();
    // What the last test left posted (resumptions of tasks whose owner went, deferred deletions) runs
    // now, so it ends before the leak check instead of counting as leaked.
    for (int pass = 0; pass < 3; ++pass) {
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QApplication::processEvents();
    }
    return result;
}
