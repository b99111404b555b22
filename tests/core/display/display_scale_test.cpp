/*
 * Checks the display scale from its arithmetic to its input: the automatic value for a window, the
 * presets and labels, stepping, the controller that stores a choice, and the mapping of keys and
 * wheel turns to steps. The controller tests run on a real preference store: loadSaved reads it
 * into static state first, then a container builds the controller, and both the provider state and
 * the static value are compared. The input tests need neither; they build Qt events by hand and
 * use a clock of their own.
 */
#include "core/display/display_scale.h"
#include "core/display/display_scale_controller.h"
#include "core/display/display_scale_input.h"
#include "core/services/preference_store.h"
#include "framework/state/provider_container.h"

#include <gtest/gtest.h>

#include <QtCore/QTemporaryDir>
#include <QtGui/QKeyEvent>
#include <QtGui/QWheelEvent>

using namespace tarvo;

namespace {

TEST(DisplayScale, AutomaticFitsShortWideWindowsAndPresetsAreExact) {
    // The rows sit right beside the limits. 1000 by 819 is reduced to 0.9, while 999 by 700 is too
    // narrow and 1400 by 820 too tall, so both stay at 1.0.
    const struct Case {
        QSizeF window;
        double automatic;
    } windows[] = {{{1366, 768}, 0.9}, {{1920, 1080}, 1.0}, {{1000, 819}, 0.9}, {{999, 700}, 1.0}, {{1400, 820}, 1.0}};
    for (const Case& c : windows) {
        EXPECT_EQ(DisplayScale::automaticFor(c.window), c.automatic) << c.window.width() << "x" << c.window.height();
        EXPECT_EQ(DisplayScale::effective(std::nullopt, c.window), c.automatic);
        // A chosen scale wins over the window, also where automatic would reduce it.
        EXPECT_EQ(DisplayScale::effective(1.25, c.window), 1.25);
    }
    EXPECT_EQ(DisplayScale::asPreset(1.1), 1.1);
    // There is no rounding to the nearest preset: 1.2 lies between 1.1 and 1.25 and yields
    // nothing.
    EXPECT_EQ(DisplayScale::asPreset(1.2), std::nullopt);
    EXPECT_EQ(DisplayScale::asPreset(0.85), std::nullopt);
    EXPECT_EQ(DisplayScale::asPreset(std::nullopt), std::nullopt);
}

TEST(DisplayScale, PercentagesAndLabelsCoverEveryValue) {
    const struct Case {
        double scale;
        const char* percent;
        const char* en;
        QString ar;
    } cases[] = {
        {0.8, "80%", "Extra small", u"صغير جدا"_s}, {0.75, "75%", "Extra small", u"صغير جدا"_s},
        {0.9, "90%", "Small", u"صغير"_s},           {0.85, "85%", "Small", u"صغير"_s},
        {1.0, "100%", "Normal", u"عادي"_s},          {1.1, "110%", "Large", u"كبير"_s},
        {1.25, "125%", "Extra large", u"كبير جدا"_s}, {1.106, "111%", "Extra large", u"كبير جدا"_s},
    };
    // Values between presets take the label of the next one up: 0.85 is named like 0.9, and 1.106
    // already like 1.25. The percentage is rounded to a whole number, so 1.106 gives 110.6 and
    // shows as 111%.
    for (const Case& c : cases) {
        EXPECT_EQ(DisplayScale::percent(c.scale), QString::fromUtf8(c.percent)) << c.scale;
        EXPECT_EQ(DisplayScale::label(c.scale, true), QString::fromUtf8(c.en)) << c.scale;
        EXPECT_EQ(DisplayScale::label(c.scale, false), c.ar) << c.scale;
    }
}

TEST(DisplayScale, SteppingMovesOnePresetAndStaysWithinTheList) {
    // From between two presets a step goes to the neighbour in its direction: 0.95 moves up to 1.0
    // and down to 0.9. Outside the list both directions land on the nearer end, so 1.3 gives 1.25
    // and 0.5 gives 0.8, even when the step points away from the list.
    const struct Case {
        double from;
        int direction;
        double to;
    } cases[] = {
        {1.0, 1, 1.1},   {1.1, 1, 1.25},  {1.25, 1, 1.25}, {0.8, -1, 0.8},  {0.9, -1, 0.8},
        {0.9, 1, 1.0},   {1.0005, 1, 1.1}, {0.95, 1, 1.0},  {0.95, -1, 0.9}, {1.3, 1, 1.25},
        {1.3, -1, 1.25}, {0.5, -1, 0.8},  {0.5, 1, 0.8},
    };
    for (const Case& c : cases) EXPECT_EQ(DisplayScale::stepFrom(c.from, c.direction), c.to) << c.from << " " << c.direction;
}

class DisplayScaleControllerTest : public ::testing::Test {
protected:
    // The saved scale is static and would reach the next test, so it is loaded again from a store
    // to which nothing is written. The members are still alive while this body runs.
    ~DisplayScaleControllerTest() override { DisplayScaleController::loadSaved(empty); }

    // Plays an application start. The store is loaded before the container exists, so the
    // controller begins with what was saved. The factory captures this fixture, so the container
    // must not outlive it.
    std::unique_ptr<ProviderContainer> start() {
        DisplayScaleController::loadSaved(store);
        return std::make_unique<ProviderContainer>(std::vector<ProviderOverride>{
            displayScaleProvider.overrideWith([this] { return std::make_unique<DisplayScaleController>(store); })});
    }

    // Both stores keep their files in dir, so it is declared first and removed last.
    QTemporaryDir dir;
    PreferenceStore store{dir.filePath(u"prefs.sqlite"_s)};
    PreferenceStore empty{dir.filePath(u"empty.sqlite"_s)};
    const QString key = u"tarvo_display_scale"_s;
};

TEST_F(DisplayScaleControllerTest, OnlyAStoredPresetIsTakenAtStart) {
    const struct Case {
        const char* name;
        std::function<void(PreferenceStore&)> store;
        std::optional<double> started;
    } cases[] = {
        {"a preset", [this](PreferenceStore& s) { s.setDouble(key, 1.1); }, 1.1},
        {"not a preset", [this](PreferenceStore& s) { s.setDouble(key, 1.2); }, std::nullopt},
        {"a text", [this](PreferenceStore& s) { s.setString(key, u"1.1"_s); }, std::nullopt},
        {"nothing", [this](PreferenceStore& s) { s.remove(key); }, std::nullopt},
    };
    // The rows share one store, so each sets or removes the key itself. The text "1.1" is not
    // converted to a number, although it reads like a preset.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.store(store);
        // A new container per row makes the controller start again; one kept from the previous row
        // would still hold its old state.
        auto container = start();
        EXPECT_EQ(container->read(displayScaleProvider), c.started);
        EXPECT_EQ(DisplayScaleController::savedScale(), c.started);
    }
}

TEST_F(DisplayScaleControllerTest, ChoicesAndStepsApplyAtOnceAndAreStoredOrRemoved) {
    auto container = start();
    auto& controller = container->read(displayScaleProvider.notifier());

    // The second argument is the scale in force, which step needs because automatic holds no
    // number of its own. One preset up from 0.9 is 1.0, and the step turns automatic into a stored
    // choice.
    controller.step(1, 0.9);  // automatic at 0.9, Ctrl and equals
    EXPECT_EQ(container->read(displayScaleProvider), 1.0);
    EXPECT_EQ(store.getDouble(key), 1.0);

    controller.choose(1.25);
    // A step beyond the last preset changes neither the state nor the stored value; the step down
    // from 0.8 below does the same at the other end.
    controller.step(1, 1.25);
    EXPECT_EQ(container->read(displayScaleProvider), 1.25);
    EXPECT_EQ(store.getDouble(key), 1.25);

    controller.choose(0.8);
    controller.step(-1, 0.8);
    EXPECT_EQ(store.getDouble(key), 0.8);

    controller.choose(1.2);  // no preset: automatic
    EXPECT_EQ(container->read(displayScaleProvider), std::nullopt);
    EXPECT_FALSE(store.contains(key));
    EXPECT_EQ(DisplayScaleController::savedScale(), std::nullopt);

    controller.choose(1.1);
    EXPECT_EQ(DisplayScaleController::savedScale(), 1.1);
    controller.choose(std::nullopt);
    // With the key gone, the next start finds nothing saved and is automatic again.
    EXPECT_FALSE(store.contains(key));
}

// The event's text stays empty, so the mapping has to work from the key code and the modifiers
// alone.
QKeyEvent keyPress(int key, Qt::KeyboardModifiers modifiers, QEvent::Type type = QEvent::KeyPress,
                   bool repeat = false) {
    return QKeyEvent(type, key, modifiers, QString(), repeat);
}

TEST(DisplayScaleInput, CtrlWithThePlusMinusAndZeroKeysStepsOrGoesAutomatic) {
    using C = DisplayScaleCommand;
    // Shift and the keypad flag are tolerated beside Ctrl, because plus needs Shift on many
    // keyboards and Qt flags keypad keys with KeypadModifier. Alt is not tolerated. A repeated
    // press counts like a first one, so a held key keeps stepping, and a release yields nothing,
    // so one stroke does not step twice.
    const struct Case {
        const char* name;
        int key;
        Qt::KeyboardModifiers modifiers;
        QEvent::Type type;
        bool repeat;
        std::optional<C> command;
    } cases[] = {
        {"ctrl equals", Qt::Key_Equal, Qt::ControlModifier, QEvent::KeyPress, false, C::stepUp},
        {"ctrl shift plus", Qt::Key_Plus, Qt::ControlModifier | Qt::ShiftModifier, QEvent::KeyPress, false, C::stepUp},
        {"keypad plus", Qt::Key_Plus, Qt::ControlModifier | Qt::KeypadModifier, QEvent::KeyPress, false, C::stepUp},
        {"repeat", Qt::Key_Equal, Qt::ControlModifier, QEvent::KeyPress, true, C::stepUp},
        {"ctrl minus", Qt::Key_Minus, Qt::ControlModifier, QEvent::KeyPress, false, C::stepDown},
        {"keypad minus", Qt::Key_Minus, Qt::ControlModifier | Qt::KeypadModifier, QEvent::KeyPress, false,
         C::stepDown},
        {"ctrl zero", Qt::Key_0, Qt::ControlModifier, QEvent::KeyPress, false, C::automatic},
        {"keypad zero", Qt::Key_0, Qt::ControlModifier | Qt::KeypadModifier, QEvent::KeyPress, false, C::automatic},
        {"ctrl alt equals passes", Qt::Key_Equal, Qt::ControlModifier | Qt::AltModifier, QEvent::KeyPress, false,
         std::nullopt},
        {"equals alone passes", Qt::Key_Equal, Qt::NoModifier, QEvent::KeyPress, false, std::nullopt},
        {"key up passes", Qt::Key_Equal, Qt::ControlModifier, QEvent::KeyRelease, false, std::nullopt},
        {"ctrl k passes", Qt::Key_K, Qt::ControlModifier, QEvent::KeyPress, false, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(displayScaleKeyCommand(keyPress(c.key, c.modifiers, c.type, c.repeat)), c.command);
    }
}

// The angle is in Qt's eighths of a degree, where 120 is one notch of a common wheel and a
// positive y turns away from the user. The pixel delta stays empty, as with a plain mouse.
QWheelEvent wheel(QPoint angle, Qt::KeyboardModifiers modifiers) {
    return QWheelEvent(QPointF(5, 5), QPointF(5, 5), QPoint(), angle, Qt::NoButton, modifiers, Qt::NoScrollPhase,
                       false);
}

TEST(DisplayScaleInput, CtrlWheelAwayStepsUpTowardsDownAndSidewaysNowhere) {
    EXPECT_EQ(displayScaleWheelDirection(wheel({0, 120}, Qt::ControlModifier)), 1);
    EXPECT_EQ(displayScaleWheelDirection(wheel({0, -120}, Qt::ControlModifier)), -1);
    // Zero and nullopt differ: a sideways turn with Ctrl held gives a direction of zero, while a
    // turn without Ctrl gives no result.
    EXPECT_EQ(displayScaleWheelDirection(wheel({120, 0}, Qt::ControlModifier)), 0);
    EXPECT_EQ(displayScaleWheelDirection(wheel({0, 120}, Qt::NoModifier)), std::nullopt);
}

TEST(DisplayScaleInput, TheWheelTakesOneStepPer140Milliseconds) {
    using std::chrono::microseconds;
    // The throttle asks the lambda for the time, and the lambda refers to this variable, so the
    // test moves the clock itself and never sleeps.
    microseconds now{5'000'000};
    DisplayScaleWheelThrottle throttle([&now] { return now; });
    // The field after is the gap to the previous attempt, accepted or not. The refused ones add up
    // to 50,000 + 89,999 = 139,999 microseconds, and one more reaches 140,000 and passes. If a
    // refused attempt restarted the wait, the fourth step would come 1 microsecond after the third
    // and be refused.
    const struct Step {
        microseconds after;
        bool accepted;
    } steps[] = {
        {microseconds(0), true},        // the first notch
        {microseconds(50'000), false},  // 50 ms later
        {microseconds(89'999), false},  // 139.999 ms after the accepted one
        {microseconds(1), true},        // exactly 140 ms after it
        {microseconds(150'000), true},
    };
    for (const Step& s : steps) {
        now += s.after;
        EXPECT_EQ(throttle.accept(), s.accepted) << now.count();
    }
}

}  // namespace
