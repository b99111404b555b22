/*
 * Checks the loading placeholder of the report pages: which blocks it draws for its options, how
 * its boxes fade together, and what a screen reader gets from it. One pulse in the skeleton holds
 * the opacity that its boxes show, and it runs only while the page is visible and the platform
 * allows motion. The tests set the motion setting before building the skeleton, then move the
 * pulse by hand to avoid depending on time.
 */
#include "features/admin/presentation/widgets/report_skeleton.h"

#include "core/theme/app_theme.h"
#include "core/theme/theme_in_force.h"
#include "features/admin/presentation/widgets/charts/chart_frame.h"
#include "features/admin/presentation/widgets/report_kpi_blocks.h"
#include "features/admin/report_blocks_fixture.h"
#include "support/fake_motion_settings.h"
#include "core/widgets/text/painted_text_accessible.h"

#include <QtGui/QAccessible>
#include <QtWidgets/QLayout>

using namespace tarvo;

namespace {

// The label is a function, so it can be read again when the language changes. Tests start from
// these options and turn off the parts they want gone.
ReportLoadingSkeleton::Options accountingLike() {
    ReportLoadingSkeleton::Options options;
    options.semanticLabel = [] { return u"Loading accounting reports"_s; };
    options.metricCount = 8;
    options.showTabs = true;
    options.sectionCount = 1;
    return options;
}

class ReportSkeletonTest : public ReportBlocksTest {};

TEST_F(ReportSkeletonTest, APlatformAskingForLessMotionKeepsEveryBoxStillAtFullColour) {
    // In force before the skeleton exists, so the pulse must not start even once.
    ScopedMotionSettings reduced(true);
    auto* skeleton = show(new ReportLoadingSkeleton(accountingLike()), 900);
    EXPECT_FALSE(skeleton->pulse()->isRunning());
    for (SkeletonBox* box : skeleton->findChildren<SkeletonBox*>()) EXPECT_EQ(box->shownOpacity(), 1.0);
    // The setting changed on the desktop reaches the view as a theme change, and the pulse starts.
    reduced.fake().reduces = false;
    QEvent themeChange(QEvent::ThemeChange);
    QApplication::sendEvent(skeleton->pulse(), &themeChange);
    EXPECT_TRUE(skeleton->pulse()->isRunning());
    reduced.fake().reduces = true;
    QApplication::sendEvent(skeleton->pulse(), &themeChange);
    EXPECT_FALSE(skeleton->pulse()->isRunning());
    // Stopping also brings the boxes back to full colour, so they are not left half faded.
    EXPECT_EQ(skeleton->pulse()->opacity(), 1.0);
}

TEST_F(ReportSkeletonTest, OnePulseDrivesEveryBoxBetweenFullAndFiftyFivePercent) {
    ScopedMotionSettings allowed(false);
    auto* skeleton = show(new ReportLoadingSkeleton(accountingLike()), 900);
    EXPECT_TRUE(skeleton->pulse()->isRunning());
    // Opacity is 1 - 0.45 * value, so the end of the pulse gives 0.55 and the middle 0.775.
    skeleton->pulse()->setValue(1);
    const QList<SkeletonBox*> boxes = skeleton->findChildren<SkeletonBox*>();
    // Keeps the loop below from passing on an empty or nearly empty list.
    ASSERT_GT(boxes.size(), 20);
    for (SkeletonBox* box : boxes) EXPECT_NEAR(box->shownOpacity(), 0.55, 1e-9);
    skeleton->pulse()->setValue(0.5);
    EXPECT_NEAR(boxes.first()->shownOpacity(), 1 - 0.5 * 0.45, 1e-6);
    // Hidden, the page stops breathing; shown again, it goes on.
    window_->hide();
    EXPECT_FALSE(skeleton->pulse()->isRunning());
    window_->show();
    EXPECT_TRUE(skeleton->pulse()->isRunning());
}

TEST_F(ReportSkeletonTest, ABoxOutsideAPulseIsDrawnOnceAtFullOpacityInTheThemesGrey) {
    auto* box = show(new SkeletonBox(40, 12, 6), 100);
    // With no pulse around it the box has nothing to follow, so it keeps its full opacity.
    EXPECT_EQ(SkeletonPulse::of(box), nullptr);
    EXPECT_EQ(box->shownOpacity(), 1.0);
    EXPECT_EQ(SkeletonBox::colorOf(), 0xFFE2E8F0);
    // The box was built under the light theme; it is not rebuilt, so its colour must be read from
    // the theme when it draws.
    applyThemeToApplication(AppTheme::darkTheme());
    EXPECT_EQ(SkeletonBox::colorOf(), 0xFF2A3140);
    const QImage shot = box->grab().toImage();
    // The middle of the 40 by 12 box, away from the rounded corners.
    EXPECT_EQ(shot.pixel(20, 6), 0xFF2A3140);
}

TEST_F(ReportSkeletonTest, WithoutChartsOrSectionsThePlaceholderEndsWithItsMetricsOrTabs) {
    ReportLoadingSkeleton::Options options = accountingLike();
    options.sectionCount = 0;
    options.showTabs = false;
    auto* skeleton = show(new ReportLoadingSkeleton(options), 900);
    // The tabs and the section are both off, so below the metrics there is nothing left to draw.
    EXPECT_TRUE(skeleton->findChildren<ReportChartGrid*>().isEmpty());
    EXPECT_EQ(skeleton->findChildren<QWidget*>(u"skeleton-card"_s).size(), 8);  // the metric cards only
    EXPECT_EQ(skeleton->findChildren<QWidget*>(u"skeleton-tabs"_s).size(), 0);
    auto* grid = findByKey(skeleton, u"skeleton-metric-grid"_s);
    // 900 wide less the padding: 868 is under 900, so two columns at 1.75.
    EXPECT_EQ(grid->findChildren<QWidget*>(u"skeleton-card"_s).first()->width(), (868 - 10) / 2);
    auto* daily = show(new ReportLoadingSkeleton(ReportLoadingSkeleton::dailyReport()), 1000);
    EXPECT_EQ(daily->findChildren<ReportChartGrid*>().size(), 1);
    // Here 968 is past 900, so there are four columns with three gaps: 938 / 4 = 234.5. Widget
    // widths are whole pixels, hence the tolerance of 1.
    EXPECT_NEAR(findByKey(daily, u"skeleton-metric-grid"_s)->findChildren<QWidget*>(u"skeleton-card"_s).first()->width(),
                (968 - 30) / 4.0, 1);
}

TEST_F(ReportSkeletonTest, ScreenReadersHearOnlyTheLabelWhichIsAnnouncedOnShowing) {
    QList<QWidget*> heard;
    // Installed before the skeleton is shown, as the showing is what announces it, and the earlier
    // listener is put back straight after.
    const AnnouncementListener before = listenToAnnouncements([&heard](QWidget* widget) { heard << widget; });
    auto* skeleton = show(hrReportLoadingSkeleton(), 900);
    listenToAnnouncements(before);
    // Exactly one announcement, made by the skeleton itself and not by its boxes.
    EXPECT_EQ(heard, QList<QWidget*>{skeleton});
    EXPECT_EQ(skeleton->accessibleName(), u"جاري تحميل تقرير الموارد البشرية"_s);
    QAccessibleInterface* box = QAccessible::queryAccessibleInterface(skeleton->findChild<SkeletonBox*>());
    ASSERT_NE(box, nullptr);
    // Marked invisible for accessibility only, so a reader passes over the grey boxes.
    EXPECT_TRUE(box->state().invisible);
    ScopedLanguage english(u"en"_s);
    // The same skeleton gives the new language's name without being built again.
    EXPECT_EQ(skeleton->accessibleName(), u"Loading HR report"_s);
}

TEST_F(ReportSkeletonTest, GalleryImages) {
    // With motion reduced the boxes stay at full opacity, so the pictures do not depend on the
    // moment they are taken.
    ScopedMotionSettings still(true);
    galleryOf(u"report_loading_skeleton"_s, 1000, [] { return new ReportLoadingSkeleton(ReportLoadingSkeleton::dailyReport()); });
    galleryOf(u"report_loading_skeleton_hr"_s, 720, [] { return hrReportLoadingSkeleton(); });
}

}  // namespace
