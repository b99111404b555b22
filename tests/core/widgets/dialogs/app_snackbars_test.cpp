/*
 * Tests the short messages shown over a window: their kind, colour, glyph and place, that a new
 * one replaces the old, and that they go away by themselves. AppSnackbars is called with a label
 * inside the window, and the resulting SnackbarToast is looked up among the window's descendants.
 * The display time is shared by all the tests, so the fixture puts it back.
 */
#include "core/widgets/dialogs/app_feedback_kind.h"
#include "core/widgets/icons/app_glyph.h"
#include "core/widgets/dialogs/app_snackbars.h"
#include "core/widgets/dialogs/snackbar_toast.h"

#include "support/view_helpers.h"

#include <gtest/gtest.h>

#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

using namespace tarvo;
using namespace std::chrono_literals;

namespace {

class AppSnackbarsTest : public ::testing::Test {
protected:
    AppSnackbarsTest() {
        auto* layout = new QVBoxLayout(&window_);
        layout->addWidget(context_ = new QLabel(u"صفحة"_s));
        window_.resize(800, 600);
        window_.show();
    }
    // The display time is static and outlives the window, so a test that shortens it would
    // otherwise change the tests after it, including the check for 4s.
    ~AppSnackbarsTest() override { AppSnackbars::setDisplayTime(4s); }

    QList<SnackbarToast*> shown() const {
        QList<SnackbarToast*> visible;
        for (SnackbarToast* toast : window_.findChildren<SnackbarToast*>())
            if (toast->isVisible()) visible << toast;
        return visible;
    }

    QWidget window_;
    QLabel* context_;
};

TEST_F(AppSnackbarsTest, EachCallShowsItsKindAtTheBottomOfTheWindow) {
    const struct {
        void (*call)(QWidget*, const QString&);
        AppFeedbackKind kind;
        quint32 colour;
        AppGlyph glyph;
    } cases[] = {
        {&AppSnackbars::success, AppFeedbackKind::success, 0xFF10B981, AppGlyph::checkCircle},
        {&AppSnackbars::error, AppFeedbackKind::error, 0xFFEF4444, AppGlyph::errorCircle},
        {&AppSnackbars::warning, AppFeedbackKind::warning, 0xFFF59E0B, AppGlyph::warningTriangle},
        {&AppSnackbars::info, AppFeedbackKind::info, 0xFF0EA5E9, AppGlyph::info},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.kind));
        c.call(context_, u"تم الحفظ"_s);
        const auto toasts = shown();
        // The toast of the previous row has had no time to expire, so a count of one also shows
        // that it was replaced.
        ASSERT_EQ(toasts.size(), 1);
        EXPECT_EQ(toasts.first()->kind(), c.kind);
        EXPECT_EQ(toasts.first()->message(), u"تم الحفظ"_s);
        EXPECT_EQ(AppSnackbars::colorOf(c.kind), c.colour);
        EXPECT_EQ(AppSnackbars::glyphOf(c.kind), c.glyph);
        const QRect place = toasts.first()->geometry();
        EXPECT_TRUE(window_.rect().contains(place));
        // The window is 600 high, so the toast's top edge has to lie below 300.
        EXPECT_GT(place.top(), window_.height() / 2);
    }
}

TEST_F(AppSnackbarsTest, ANewSnackbarReplacesTheOneShownAtOnce) {
    AppSnackbars::success(context_, u"الأولى"_s);
    AppSnackbars::error(context_, u"الثانية"_s);
    const auto toasts = shown();
    ASSERT_EQ(toasts.size(), 1);
    EXPECT_EQ(toasts.first()->message(), u"الثانية"_s);
    EXPECT_EQ(toasts.first()->kind(), AppFeedbackKind::error);
}

TEST_F(AppSnackbarsTest, ClosesByItselfAfterTheDisplayTime) {
    EXPECT_EQ(AppSnackbars::displayTime(), 4s);
    AppSnackbars::setDisplayTime(10ms);
    AppSnackbars::info(context_, u"تمت المزامنة"_s);
    ASSERT_EQ(shown().size(), 1);
    // Hidden toasts are counted here too, so this waits until the toast is deleted and not merely
    // out of sight.
    EXPECT_TRUE(waitUntil([&] { return window_.findChildren<SnackbarToast*>().isEmpty(); }));
}

}  // namespace
