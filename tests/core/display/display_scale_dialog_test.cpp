/*
 * Drives the display scale dialog as a user would: it shows the content, clicks options and checks
 * that a pick reaches the provider state, the preference store and the option texts at once. The
 * fixture overrides the provider with a controller on a temporary store, so the test reads back
 * from the very store the controller writes to.
 */
#include "core/display/display_scale_controller.h"
#include "core/display/display_scale_dialog.h"
#include "core/services/preference_store.h"
#include "framework/state/provider_container.h"
#include "framework/state/root_container.h"
#include "support/scoped_language.h"
#include "support/view_helpers.h"

#include <gtest/gtest.h>

#include <QtCore/QTemporaryDir>
#include <QtWidgets/QToolButton>

using namespace tarvo;

namespace {

class DisplayScaleDialogTest : public ::testing::Test {
protected:
    // The body runs after the members below are built, so the store is open. It holds no scale
    // yet, which clears a static saved scale left by an earlier test and starts the dialog on
    // automatic.
    DisplayScaleDialogTest() { DisplayScaleController::loadSaved(store); }

    // Callers fetch the button again for each check instead of keeping the pointer, which could
    // dangle once a pick makes the options afresh.
    QToolButton* option(QWidget* content, const QString& key) {
        QCoreApplication::processEvents();  // options made afresh show from the event loop
        return findByKey<QToolButton>(content, key);
    }

    // The order matters: the store's file lies in dir and the scope's factory uses the store.
    // Destruction runs backwards, so the directory goes last.
    QTemporaryDir dir;
    PreferenceStore store{dir.filePath(u"prefs.sqlite"_s)};
    ProviderScope scope{{displayScaleProvider.overrideWith(
        [this] { return std::make_unique<DisplayScaleController>(store); })}};
};

TEST_F(DisplayScaleDialogTest, OptionsShowTheChoiceAndApplyAPickAtOnce) {
    ScopedLanguage english(u"en"_s);
    DisplayScaleDialogContent content;
    content.resize(420, 500);
    content.show();
    const QString keys[] = {u"display-scale-auto"_s, u"display-scale-80"_s,  u"display-scale-90"_s,
                            u"display-scale-100"_s,  u"display-scale-110"_s, u"display-scale-125"_s};
    for (const QString& key : keys) EXPECT_EQ(option(&content, key)->isChecked(), key == u"display-scale-auto"_s) << key.toStdString();
    EXPECT_TRUE(option(&content, u"display-scale-auto"_s)->text().endsWith(u"100%"_s));  // the scale in force
    EXPECT_TRUE(option(&content, u"display-scale-110"_s)->text().contains(u"Large"_s));
    EXPECT_TRUE(option(&content, u"display-scale-110"_s)->text().endsWith(u"110%"_s));

    click(option(&content, u"display-scale-110"_s));
    EXPECT_EQ(scope.container().read(displayScaleProvider), 1.1);
    EXPECT_EQ(store.getDouble(u"tarvo_display_scale"_s), 1.1);
    EXPECT_TRUE(option(&content, u"display-scale-110"_s)->isChecked());
    EXPECT_FALSE(option(&content, u"display-scale-auto"_s)->isChecked());
    EXPECT_FALSE(option(&content, u"display-scale-auto"_s)->text().contains(u"%"_s));  // only while chosen

    click(option(&content, u"display-scale-auto"_s));
    // Automatic is the absence of a choice: the state is empty and the key is removed, not set to
    // some number.
    EXPECT_EQ(scope.container().read(displayScaleProvider), std::nullopt);
    EXPECT_FALSE(store.contains(u"tarvo_display_scale"_s));
}

}  // namespace
