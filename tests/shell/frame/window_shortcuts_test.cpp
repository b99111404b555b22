#include "core/display/display_scale_controller.h"
#include "core/services/preference_store.h"
#include "framework/state/provider_container.h"
#include "framework/state/root_container.h"
#include "shell/frame/window_shortcuts.h"

#include <gtest/gtest.h>

#include <QtCore/QTemporaryDir>
#include <QtGui/QKeyEvent>
#include <QtGui/QWheelEvent>
#include <QtWidgets/QApplication>
#include <QtTest/QTest>
#include <QtWidgets/QDialog>
#include <QtWidgets/QLineEdit>

using namespace tarvo;

namespace {

// The filter installed on the application, a palette that counts its openings, and a display scale of
// its own; events go to a plain object, so only the filter can take them. No window follows the chosen
// scale here, so every step starts from the 100 % in force.
class WindowShortcutsTest : public ::testing::Test {
protected:
    WindowShortcutsTest() {
        DisplayScaleController::loadSaved(store);
        qApp->installEventFilter(&shortcuts);
        WindowShortcuts::offerPalette(&frame, [this] { ++paletteOpened; });
    }
    ~WindowShortcutsTest() override {
        WindowShortcuts::withdrawPalette(&frame);
        qApp->removeEventFilter(&shortcuts);
    }

    bool key(int key, Qt::KeyboardModifiers modifiers, bool repeat = false) {
        QKeyEvent event(QEvent::KeyPress, key, modifiers, QString(), repeat);
        return QCoreApplication::sendEvent(&target, &event);
    }
    bool wheel(QPoint angle, Qt::KeyboardModifiers modifiers) {
        QWheelEvent event(QPointF(1, 1), QPointF(1, 1), QPoint(), angle, Qt::NoButton, modifiers, Qt::NoScrollPhase,
                          false);
        return QCoreApplication::sendEvent(&target, &event);
    }
    std::optional<double> chosen() { return scope.container().read(displayScaleProvider); }

    QTemporaryDir dir;
    PreferenceStore store{dir.filePath(u"prefs.sqlite"_s)};
    ProviderScope scope{{displayScaleProvider.overrideWith(
        [this] { return std::make_unique<DisplayScaleController>(store); })}};
    std::chrono::microseconds now{10'000'000};
    WindowShortcuts shortcuts{nullptr, [this] { return now; }};
    QObject frame;
    QObject target;
    int paletteOpened = 0;
};

TEST_F(WindowShortcutsTest, CtrlOrCmdWithKAloneOpensThePaletteOfTheFrameOnScreen) {
    const struct Case {
        const char* name;
        Qt::KeyboardModifiers modifiers;
        bool repeat;
        bool opens;
    } cases[] = {
        {"ctrl k", Qt::ControlModifier, false, true},
        {"cmd k", Qt::MetaModifier, false, true},
        {"ctrl shift k", Qt::ControlModifier | Qt::ShiftModifier, false, false},
        {"alt ctrl k", Qt::ControlModifier | Qt::AltModifier, false, false},
        {"k alone", Qt::NoModifier, false, false},
        {"a held key repeating", Qt::ControlModifier, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int before = paletteOpened;
        EXPECT_EQ(key(Qt::Key_K, c.modifiers, c.repeat), c.opens);
        EXPECT_EQ(paletteOpened - before, c.opens ? 1 : 0);
    }
}

TEST_F(WindowShortcutsTest, CtrlKInAFocusedTextFieldOpensThePaletteAndLeavesTheText) {
    // A line edit takes Ctrl+K itself (delete to the end of the line) unless the filter gets there first;
    // the key goes through the window, as a real one does, so the field's shortcut override is asked too.
    QLineEdit field;
    field.setText(u"stores"_s);
    field.show();
    field.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&field));
    field.setFocus();
    field.setCursorPosition(2);
    QTest::keyClick(field.windowHandle(), Qt::Key_K, Qt::ControlModifier);
    EXPECT_EQ(paletteOpened, 1);
    EXPECT_EQ(field.text(), u"stores"_s);
}

TEST_F(WindowShortcutsTest, ADialogOverTheFrameOrNoFrameLetsCtrlKPass) {
    {
        QDialog dialog;
        dialog.setModal(true);
        dialog.show();
        ASSERT_NE(QApplication::activeModalWidget(), nullptr);
        EXPECT_FALSE(key(Qt::Key_K, Qt::ControlModifier));
    }
    WindowShortcuts::withdrawPalette(&frame);
    EXPECT_FALSE(key(Qt::Key_K, Qt::ControlModifier));
    EXPECT_EQ(paletteOpened, 0);
}

TEST_F(WindowShortcutsTest, TheScaleKeysStepChooseAutomaticAndStoreTheChoice) {
    EXPECT_TRUE(key(Qt::Key_Equal, Qt::ControlModifier));
    EXPECT_EQ(chosen(), 1.1);  // from the 100 % in force
    EXPECT_EQ(store.getDouble(u"tarvo_display_scale"_s), 1.1);
    EXPECT_TRUE(key(Qt::Key_Minus, Qt::ControlModifier | Qt::KeypadModifier));
    EXPECT_EQ(chosen(), 0.9);
    EXPECT_FALSE(key(Qt::Key_Equal, Qt::ControlModifier | Qt::AltModifier));
    EXPECT_EQ(chosen(), 0.9);
    EXPECT_TRUE(key(Qt::Key_0, Qt::ControlModifier));
    EXPECT_EQ(chosen(), std::nullopt);
    EXPECT_FALSE(store.contains(u"tarvo_display_scale"_s));
}

TEST_F(WindowShortcutsTest, CtrlWheelStepsOncePer140MillisecondsAndNeverScrollsThePage) {
    EXPECT_TRUE(wheel({0, 120}, Qt::ControlModifier));
    EXPECT_EQ(chosen(), 1.1);
    now += std::chrono::milliseconds(50);
    EXPECT_TRUE(wheel({0, 120}, Qt::ControlModifier));  // swallowed, no step
    EXPECT_EQ(chosen(), 1.1);
    now += std::chrono::milliseconds(100);
    EXPECT_TRUE(wheel({0, -120}, Qt::ControlModifier));
    EXPECT_EQ(chosen(), 0.9);
    now += std::chrono::milliseconds(200);
    EXPECT_TRUE(wheel({120, 0}, Qt::ControlModifier));  // sideways only: swallowed without a step
    EXPECT_EQ(chosen(), 0.9);
    EXPECT_FALSE(wheel({0, 120}, Qt::NoModifier));
    EXPECT_EQ(chosen(), 0.9);
}

}  // namespace
