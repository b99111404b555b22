/*
 * Checks the layout pieces of the report pages: the adaptive grid, the KPI size rules, the page
 * header and the text that shrinks to fit. The grid turns a width, an item count and a column rule
 * into a shape, then calls the item builder with the resulting item width. The tests first check
 * that arithmetic alone, then show real widgets at chosen widths and resize the window across the
 * limits.
 */
#include "features/admin/presentation/widgets/report_adaptive_layout.h"

#include "core/localization/app_localization_context.h"
#include "features/admin/presentation/widgets/report_kpi_blocks.h"
#include "features/admin/report_blocks_fixture.h"

#include <QtGui/QFontMetricsF>
#include <QtWidgets/QPushButton>

using namespace tarvo;

namespace {

class ReportAdaptiveLayoutTest : public ReportBlocksTest {};

// An item as tall as its index says, so rows show whose height they take.
QWidget* tallItem(int index) {
    // Heights grow by 10 from 20: item 0 asks for 20, item 2 for 40 and item 6 for 80.
    auto* item = new QWidget;
    item->setObjectName(u"item-%1"_s.arg(index));
    item->setMinimumHeight(20 + 10 * index);
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    item->setSizePolicy(policy);
    return item;
}

TEST_F(ReportAdaptiveLayoutTest, GridShapesClampTheColumnsToTheItems) {
    // Asks for five columns at any width, so a smaller result can only come from the number of
    // items.
    const auto five = [](qreal) { return 5; };
    EXPECT_EQ(ReportAdaptiveGrid::shapeFor(600, 0, five, 10), (AdaptiveGridShape{0, 0}));
    // Two items cut five columns to two, each (600 - 10) / 2 = 295 wide. Below, seven items keep
    // three columns of (620 - 2 * 10) / 3 = 200. A rule that answers 0 is raised to one column of
    // the full width, which also avoids dividing by zero.
    EXPECT_EQ(ReportAdaptiveGrid::shapeFor(600, 2, five, 10), (AdaptiveGridShape{2, 295}));
    EXPECT_EQ(ReportAdaptiveGrid::shapeFor(620, 7, [](qreal) { return 3; }, 10), (AdaptiveGridShape{3, 200}));
    EXPECT_EQ(ReportAdaptiveGrid::shapeFor(300, 4, [](qreal) { return 0; }, 10), (AdaptiveGridShape{1, 300}));
}

TEST_F(ReportAdaptiveLayoutTest, SevenItemsInThreeColumnsKeepOneColumnsWidthOnTheLastRow) {
    // Records the width handed to the builder, to compare with the shape worked out for the grid.
    QList<qreal> builtAt;
    auto* grid = show(new ReportAdaptiveGrid(
                          7, [](qreal) { return 3; },
                          [&builtAt](int index, qreal width) {
                              builtAt << width;
                              return tallItem(index);
                          },
                          10, 12),
                      620);
    ASSERT_EQ(grid->items().size(), 7);
    // The same 200 as in the shape test: 620 less two gaps of 10, split in three.
    EXPECT_EQ(builtAt.last(), 200);
    const QList<QWidget*>& items = grid->items();
    // The seventh item is alone on its row and must neither stretch across it nor be centred.
    EXPECT_EQ(items[6]->width(), items[0]->width());
    EXPECT_EQ(items[6]->x(), 0);
    // The 12 is the gap between rows, while the 10 passed before it is the gap between columns.
    EXPECT_EQ(items[3]->y(), items[0]->height() + 12);
    // Every row is as tall as its tallest item.
    EXPECT_EQ(items[0]->height(), items[2]->height());
    // The first row asks for 20, 30 and 40, so its items are 40 tall. The second asks for 50, 60
    // and 70, and the last item for 80; with two gaps the grid is 214 tall.
    EXPECT_EQ(items[0]->height(), 40);
    EXPECT_EQ(grid->height(), 40 + 12 + 70 + 12 + 80);
}

TEST_F(ReportAdaptiveLayoutTest, AGridIsBuiltAgainForANewItemWidthAndDrawsNothingWithoutItems) {
    int builds = 0;
    // The rule gives two columns from 500 pixels, so 600 and the later 400 fall on different
    // sides.
    auto* grid = show(new ReportAdaptiveGrid(
                          2, [](qreal width) { return width >= 500 ? 2 : 1; },
                          [&builds](int index, qreal) {
                              ++builds;
                              return tallItem(index);
                          },
                          10, 10),
                      600, Qt::RightToLeft);
    // Laid out from right to left, the first item ends at the right edge.
    EXPECT_EQ(grid->items()[0]->x() + grid->items()[0]->width(), grid->width());
    // Showing the grid may build the items more than once, so only the builds after the resize are
    // counted: one for each of the two items.
    const int before = builds;
    window_->resize(400, window_->height());
    QCoreApplication::processEvents();
    EXPECT_EQ(grid->shape().columns, 1);
    EXPECT_EQ(builds, before + 2);
    auto* empty = show(new ReportAdaptiveGrid(0, [](qreal) { return 3; }, [](int, qreal) { return new QWidget; }, 10, 10), 600);
    // With no items there are no rows and no gaps between them, so the height is zero.
    EXPECT_EQ(empty->heightForWidth(600), 0);
}

TEST_F(ReportAdaptiveLayoutTest, KpiRulesFollowTheWidth) {
    // Five columns start at exactly 900.
    EXPECT_EQ(ReportKpiRules::columnsFor(899), 3);
    EXPECT_EQ(ReportKpiRules::columnsFor(900), 5);
    const struct {
        // The expected ratios lie on a line from 0.5 at 188 to 1.3 at 456.8 and stay at those
        // values outside it. At 360 that is 0.5 + 0.8 * 172 / 268.8 = 1.0119.
        qreal width;
        double ratio;
    } ratios[] = {{100, 0.5}, {188, 0.5}, {360, 1.0119}, {456.8, 1.3}, {700, 1.3}};
    for (const auto& r : ratios) EXPECT_NEAR(ReportKpiRules::aspectRatio(r.width), r.ratio, 0.0001) << r.width;
    // The placeholder has its own ratio at 900, but follows the same line at 360.
    EXPECT_EQ(ReportKpiRules::placeholderAspectRatio(900), 2);
    EXPECT_NEAR(ReportKpiRules::placeholderAspectRatio(360), 1.0119, 0.0001);
}

TEST_F(ReportAdaptiveLayoutTest, AHeaderPutsItsActionsBesideItsTitleFromSixHundredFortyPixels) {
    auto* header = show(new ReportPageHeader(u"Accounting Reports"_s, u"The period"_s, {new QPushButton(u"PDF"_s)}), 640);
    EXPECT_TRUE(header->actionsBeside());
    // One pixel under the limit is enough to move the actions away from the title.
    window_->resize(639, window_->height());
    QCoreApplication::processEvents();
    EXPECT_FALSE(header->actionsBeside());
    auto* plain = show(new ReportPageHeader(u"Title"_s, u"Subtitle"_s, {}), 900);
    // There is nothing to put beside the title, so even a wide header says no.
    EXPECT_FALSE(plain->actionsBeside());
    EXPECT_EQ(findByKey<ThemedText>(plain, u"report-page-header-subtitle"_s)->text(), u"Subtitle"_s);
}

TEST_F(ReportAdaptiveLayoutTest, FittedTextShrinksToItsRoomAndNeverGrows) {
    const QString value = u"1,234,567,890.50 EGP"_s;
    auto* text = show(new ReportFitText(u"fit"_s, value, [] {
                          TextStyle style;
                          style.fontSize = 20;
                          style.fontWeight = 700;
                          return style;
                      }),
                      60);
    EXPECT_EQ(text->linesAt(60), QStringList{value});  // one line, never cut
    const QImage narrow = text->grab().toImage();
    // The height follows the shrunken text, so no empty band is left where the full size would
    // have been.
    EXPECT_EQ(text->sizeHint().height(), text->height());
    auto* wide = show(new ReportFitText(u"fit"_s, u"12"_s, [] {
                          TextStyle style;
                          style.fontSize = 20;
                          return style;
                      }),
                      600);
    EXPECT_LT(wide->sizeHint().width(), 600);
    // The narrow one drew its ink inside its 60 pixels; the wide one keeps its natural width.
    int rightmost = -1;
    // Columns are scanned from left to right, so the last hit is the rightmost one. Only dark
    // pixels that are not fully transparent count as ink, which leaves out a light background.
    for (int x = 0; x < narrow.width(); ++x)
        for (int y = 0; y < narrow.height(); ++y)
            if (qAlpha(narrow.pixel(x, y)) > 0 && qGray(narrow.pixel(x, y)) < 128) rightmost = x;
    // Shows that some ink was found; a blank picture would leave -1 and pass the check below.
    EXPECT_GT(rightmost, 0);
    EXPECT_LT(rightmost, 60);
}

TEST_F(ReportAdaptiveLayoutTest, GalleryImages) {
    // The KPIs are made inside the builder, so their texts are looked up whenever it runs and not
    // once beforehand. One value is much longer than the rest, to show it beside short ones in
    // cards of the same grid.
    galleryOf(u"report_kpi_grid"_s, 960, [] {
        const QList<ReportKpi> kpis{
            {trText(u"إجمالي المنتجات"_s, u"Products"_s), u"1,240"_s, u"inventory_2"_s, 0xFF2563EB},
            {trText(u"مخزون منخفض"_s, u"Low Stock"_s), u"12"_s, u"error"_s, 0xFFF59E0B, true},
            {trText(u"نفد"_s, u"Out of Stock"_s), u"3"_s, u"error"_s, 0xFFEF4444, true},
            {trText(u"قيمة المخزون"_s, u"Stock value"_s), u"1,234,567.50 EGP"_s, u"payments"_s, 0xFF10B981},
            {trText(u"طلبات"_s, u"Orders"_s), u"88"_s, u"assignment_return"_s, 0xFF0EA5E9},
        };
        return Column{new ReportPageHeader(trText(u"تقرير المخزون"_s, u"Inventory report"_s),
                                           trText(u"الحالة الحالية"_s, u"Current state"_s),
                                           {new QPushButton(u"PDF"_s), new QPushButton(u"Excel"_s)}),
                      Space{12}, reportKpiGrid(kpis), Space{12},
                      Row{reportPayrollStat(trText(u"الرواتب"_s, u"Payroll"_s), u"45,000"_s, 0xFF2563EB),
                          reportAttendanceChip(trText(u"حاضر"_s, u"Present"_s), u"18"_s, 0xFF10B981)}
                          .spacing(10),
                      reportEmptyHint(trText(u"مفيش بيانات"_s, u"No data"_s))}
            .build();
    });
}

}  // namespace
