/*
 * Builds PremiumDataTable over item models and reads the result back from three places: the
 * geometry of its inner QTableView, child widgets found by object name, and the pixels of grabs. A
 * test fills a model, constructs the table with options, gives it a size, shows it and then
 * measures, since positions and visibility depend on a shown layout. Tables whose rows must scroll
 * are put into a QScrollArea by pageAround, because the page and not the table's own view decides
 * which rows are in sight. The theme is shared by the whole process, so tests that switch to the
 * dark one end by applying the light one again.
 */
#include "core/theme/app_theme.h"
#include "core/theme/app_theme_data.h"
#include "core/theme/text_style.h"
#include "core/theme/theme_in_force.h"
#include "core/widgets/data_table/premium_data_table.h"
#include "core/widgets/text/clamped_text.h"
#include "support/scoped_language.h"
#include "support/text_ink.h"
#include "support/view_helpers.h"

#include <gtest/gtest.h>

#include <QtTest/QTest>

#include <QtGui/QStandardItemModel>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtCore/QRegularExpression>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QStyledItemDelegate>
#include <QtWidgets/QTableView>
#include <QtWidgets/QToolButton>
#include <algorithm>
#include <memory>
#include <set>

using namespace tarvo;

namespace {

// The table as a page holds it: inside a scroll area, which scrolls its rows.
std::unique_ptr<QScrollArea> pageAround(QWidget* content, QSize size) {
    // The scroll area takes ownership of the content. Callers therefore pass a table made with
    // new, hold only the returned page, and must not use the table after the page is gone.
    auto page = std::make_unique<QScrollArea>();
    // Without this the table would keep its own size instead of following the page's width, and
    // the page's scroll bar would not track the height its rows ask for.
    page->setWidgetResizable(true);
    page->setWidget(content);
    page->resize(size);
    page->show();
    QCoreApplication::processEvents();  // the page lays out what the table's rows asked for
    return page;
}

// Gives each cell the text "row/column" counted from 0, so row 1, column 0 reads "1/0" and a test
// can tell which source cell it sees. Rows are appended and the numbering restarts with each call,
// so the model should hold no rows beforehand. The model owns the items.
void fill(QStandardItemModel& model, int rows, int columns) {
    model.setColumnCount(columns);
    for (int r = 0; r < rows; ++r) {
        QList<QStandardItem*> cells;
        for (int c = 0; c < columns; ++c) cells.append(new QStandardItem(u"%1/%2"_s.arg(r).arg(c)));
        model.appendRow(cells);
    }
}

TEST(PremiumDataTable, EachDensityFixesItsMeasuresAndAGivenSpacingOverridesOnlyTheSpacing) {
    struct Case {
        PremiumDataTableDensity density;
        PremiumDataTableMetrics metrics;
    };
    // The first three numbers are the heading height and the least and most height of a row:
    // spacious has a heading of 48 and rows from 50 to 58. Other tests here repeat these numbers
    // as literals, so a changed measure must be changed there too.
    const Case cases[] = {
        {PremiumDataTableDensity::compact, {36, 36, 44, 14, 12, 12}},
        {PremiumDataTableDensity::comfortable, {42, 42, 50, 20, 13, 13}},
        {PremiumDataTableDensity::spacious, {48, 50, 58, 24, 13, 14}},
    };
    // The application's own table rules must not win over the density's.
    applyThemeToApplication(AppTheme::lightTheme());
    QStandardItemModel model;
    fill(model, 3, 4);
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.density));
        EXPECT_EQ(dataTableMetrics(c.density), c.metrics);
        PremiumDataTable plain(&model, {.initialDensity = c.density});
        // Spacing and margin are given while the density still varies. The spacing must stay 18 in
        // all three cases, and the heights and fonts must be the same as in the plain table.
        PremiumDataTable archive(&model, {.columnSpacing = 18, .horizontalMargin = 14, .initialDensity = c.density});
        EXPECT_EQ(plain.columnSpacing(), c.metrics.columnSpacing);
        EXPECT_EQ(archive.columnSpacing(), 18);
        for (PremiumDataTable* table : {&plain, &archive}) {
            EXPECT_EQ(table->tableView()->horizontalHeader()->height(), c.metrics.headingRowHeight);
            EXPECT_EQ(table->tableView()->rowHeight(0), c.metrics.dataRowMinHeight);
            // The expected size also goes through TextStyle::toFont, so the metric's number is
            // never compared directly with a point size.
            EXPECT_EQ(table->tableView()->font().pointSizeF(), TextStyle{.fontSize = c.metrics.dataFontSize}.toFont().pointSizeF());
            EXPECT_EQ(table->tableView()->horizontalHeader()->font().pointSizeF(),
                      TextStyle{.fontSize = c.metrics.headingFontSize}.toFont().pointSizeF());
            EXPECT_EQ(table->tableView()->horizontalHeader()->font().weight(), QFont::Bold);
        }
    }
}

TEST(PremiumDataTable, TheDensitySwitchChangesTheRowsAndARebuildKeepsNothingElse) {
    QStandardItemModel model;
    fill(model, 3, 4);
    // No initial density is given, so this also pins the default: the comfortable segment must
    // start out checked.
    PremiumDataTable table(&model, {.showDensityToggle = true});
    std::set<QString> tooltips;
    for (const char* key : {"densityCompact", "densityComfortable", "densitySpacious"}) {
        auto* segment = table.findChild<QToolButton*>(QString::fromLatin1(key));
        // Stops before a missing segment is dereferenced for its tooltip. The lookups further down
        // rely on this check and use the pointer directly.
        ASSERT_NE(segment, nullptr) << key;
        tooltips.insert(segment->toolTip());
    }
    // A set ignores the order of the segments but still catches a repeated tooltip, because two
    // equal texts would leave it with fewer than three entries.
    EXPECT_EQ(tooltips, (std::set<QString>{u"عرض مضغوط"_s, u"عرض مريح"_s, u"عرض واسع"_s}));
    EXPECT_TRUE(table.findChild<QToolButton*>(u"densityComfortable"_s)->isChecked());
    table.findChild<QToolButton*>(u"densitySpacious"_s)->click();
    EXPECT_EQ(table.density(), PremiumDataTableDensity::spacious);
    // The click must apply the new measures before it returns, since no events are processed in
    // between. Rows go from the comfortable 42 to 50 and the heading from 42 to 48.
    EXPECT_EQ(table.tableView()->rowHeight(0), 50);
    EXPECT_EQ(table.tableView()->horizontalHeader()->height(), 48);

    PremiumDataTable withoutSwitch(&model, {});
    // Without the option the toolbar must not exist at all; a hidden one would still be found
    // here.
    EXPECT_EQ(withoutSwitch.findChild<QWidget*>(u"dataTableToolbar"_s), nullptr);
}

TEST(PremiumDataTable, ATableNarrowerThanItsMinimumIsWidenedAndScrolls) {
    struct Case {
        int offered;
        std::optional<int> minTableWidth;
        int expectedAtLeast;
        bool scrolls;
    };
    // With no minimum given, an offer of 500 is widened to at least 860, so there is a default
    // minimum. Where the offer exceeds the minimum the columns fill it instead: 1200 must give at
    // least 1190, which leaves ten pixels for anything standing around the view.
    const Case cases[] = {
        {500, std::nullopt, 860, true},
        {1200, std::nullopt, 1190, false},
        {700, 600, 650, false},
        {700, 1000, 1000, true},
    };
    QStandardItemModel model;
    fill(model, 5, 6);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.offered);
        PremiumDataTable table(&model, {.minTableWidth = c.minTableWidth});
        table.resize(c.offered, 400);
        table.show();
        QTableView* view = table.tableView();
        EXPECT_GE(view->horizontalHeader()->length(), c.expectedAtLeast);
        // The scroll bar is expected to show in all cases, even with nothing to scroll. Its
        // visibility therefore says nothing about overflow, and the next check reads its maximum
        // instead.
        EXPECT_TRUE(view->horizontalScrollBar()->isVisible());
        EXPECT_EQ(view->horizontalScrollBar()->maximum() > 0, c.scrolls);
    }
}

TEST(PremiumDataTable, AColumnGivenAWidthKeepsItAndTheOthersShareTheRest) {
    QStandardItemModel model;
    fill(model, 3, 4);
    for (const bool checkboxes : {false, true}) {
        SCOPED_TRACE(checkboxes);
        // The offer of 600 is below the minimum of 1000, so the columns must add up to exactly
        // 1000. The width is set for column 3 as the model counts it, whether or not a checkbox
        // column stands before it.
        PremiumDataTable table(&model, {.showCheckboxColumn = checkboxes,
                                        .isRowSelected = [](int) { return false; },
                                        .onRowSelectionToggled = [](int, bool) {},
                                        .minTableWidth = 1000,
                                        .columnWidths = {{3, 200}}});
        table.resize(600, 400);
        table.show();
        QTableView* view = table.tableView();
        // The checkbox column takes view column 0 and moves the model's columns up by one, so
        // model column 3 is then view column 4.
        const int first = checkboxes ? 1 : 0;
        // The last column pads its content with half the spacing and the margin on the table's outer side.
        EXPECT_EQ(view->columnWidth(first + 3), 200 + table.columnSpacing() / 2 + table.horizontalMargin());
        EXPECT_EQ(view->columnWidth(first), view->columnWidth(first + 1));
        // The width left over need not divide evenly by three, so the third sharing column may
        // differ by two pixels.
        EXPECT_NEAR(view->columnWidth(first + 1), view->columnWidth(first + 2), 2);
        EXPECT_EQ(view->horizontalHeader()->length(), 1000);

        // Raising the minimum on a shown table must lay the columns out again at once. The extra
        // 300 pixels go to the sharing columns, and the column with a given width stays as it was.
        table.setMinTableWidth(1300);
        EXPECT_EQ(view->horizontalHeader()->length(), 1300);
        EXPECT_EQ(view->columnWidth(first + 3), 200 + table.columnSpacing() / 2 + table.horizontalMargin());
    }
}

TEST(PremiumDataTable, TheFilterPanelStandsBesideOnlyWhenOfferedMoreThan900) {
    struct Case {
        int offered;
        bool beside;
    };
    // 900 and 901 stand on either side of the limit: at exactly 900 the panel is still stacked
    // above the table.
    const Case cases[] = {{900, false}, {901, true}, {600, false}, {1400, true}};
    QStandardItemModel model;
    fill(model, 2, 3);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.offered);
        auto* panel = new QWidget;
        panel->setMinimumHeight(50);
        PremiumDataTable table(&model, {.filterPanel = panel});
        // The positions below count from the left, with the panel after the frame, and would be
        // mirrored in a right-to-left layout.
        table.setLayoutDirection(Qt::LeftToRight);
        table.resize(c.offered, 500);
        table.show();
        auto* frame = table.findChild<QWidget*>(u"dataTableFrame"_s);
        EXPECT_EQ(table.isFilterBeside(), c.beside);
        if (c.beside) {
            EXPECT_EQ(panel->width(), PremiumDataTable::filterPanelWidth);
            EXPECT_EQ(panel->y(), frame->y());
            // QRect::right() is the last pixel inside the rectangle, so 1 is added to reach the
            // first one past it. A frame at 0 that is 100 wide has right() at 99, and the gap
            // starts at 100. The stacked case does the same with bottom().
            EXPECT_EQ(panel->x(), frame->geometry().right() + 1 + PremiumDataTable::filterGap);
        } else {
            EXPECT_EQ(panel->width(), c.offered);
            EXPECT_EQ(frame->y(), panel->geometry().bottom() + 1 + PremiumDataTable::filterGap);
        }
    }
}

TEST(PremiumDataTable, TheFilterPanelSitsOnTheLeftInRightToLeft) {
    QStandardItemModel model;
    fill(model, 2, 3);
    auto* panel = new QWidget;
    PremiumDataTable table(&model, {.filterPanel = panel});
    table.setLayoutDirection(Qt::RightToLeft);
    table.resize(1200, 500);
    table.show();
    // At 1200 the panel stands beside the table, and in this direction the side after the frame is
    // the left one, so the panel starts at the table's own edge.
    EXPECT_EQ(panel->x(), 0);
}

TEST(PremiumDataTable, NoRowsShowTheMessageInsteadOfAnEmptyTableUntilRowsArrive) {
    QStandardItemModel model;
    // Columns without rows: the table has to go by the row count to decide that it is empty.
    model.setColumnCount(3);
    PremiumDataTable fallback(&model, {.showDensityToggle = true});
    PremiumDataTable given(&model, {.emptyMessage = u"لا شحنات"_s});
    for (PremiumDataTable* table : {&fallback, &given}) {
        table->resize(900, 400);
        // isVisible() is true only for a widget whose ancestors are shown too, so the table must
        // be shown before its parts are checked.
        table->show();
        EXPECT_TRUE(table->isShowingEmpty());
        EXPECT_FALSE(table->tableView()->isVisible());
        EXPECT_TRUE(table->findChild<ClampedText*>(u"dataTableEmptyText"_s)->isVisible());
    }
    // The message replaces the rows and not the toolbar, so the density can still be switched
    // while there is no data.
    EXPECT_TRUE(fallback.findChild<QWidget*>(u"dataTableToolbar"_s)->isVisible());
    EXPECT_EQ(fallback.findChild<ClampedText*>(u"dataTableEmptyText"_s)->text(), u"مفيش بيانات"_s);
    EXPECT_EQ(given.findChild<ClampedText*>(u"dataTableEmptyText"_s)->text(), u"لا شحنات"_s);
    {
        // The default is the same Arabic message in the English interface.
        ScopedLanguage english(u"en"_s);
        EXPECT_EQ(fallback.findChild<ClampedText*>(u"dataTableEmptyText"_s)->text(), u"مفيش بيانات"_s);
        EXPECT_EQ(given.findChild<ClampedText*>(u"dataTableEmptyText"_s)->text(), u"لا شحنات"_s);
    }

    // Rows arrive in a model the table already watches. The message must give way as the rows are
    // inserted, since no events are processed before the checks.
    fill(model, 2, 3);
    EXPECT_FALSE(fallback.isShowingEmpty());
    EXPECT_TRUE(fallback.tableView()->isVisible());
    EXPECT_FALSE(fallback.findChild<ClampedText*>(u"dataTableEmptyText"_s)->isVisible());
}

TEST(PremiumDataTable, RowsTakeTheHeightTheirCellsAskForWithinTheDensityRange) {
    struct Case {
        PremiumDataTableDensity density;
        int least;
        int most;
    };
    const Case cases[] = {{PremiumDataTableDensity::compact, 36, 44},
                          {PremiumDataTableDensity::comfortable, 42, 50},
                          {PremiumDataTableDensity::spacious, 50, 58}};
    // Lies within the comfortable range only, so each density treats it differently: 46 becomes 44
    // in compact, stays 46 in comfortable and is raised to 50 in spacious.
    constexpr int askedBetween = 46;
    QStandardItemModel model;
    fill(model, 3000, 3);
    // The heights are asked for through the size hint role, each in another column, so a row's
    // measure has to look at all its cells. 300 is above the most of each density.
    model.setData(model.index(1, 1), QSize(80, askedBetween), Qt::SizeHintRole);
    model.setData(model.index(2, 2), QSize(80, 300), Qt::SizeHintRole);
    model.setData(model.index(2999, 0), QSize(80, 300), Qt::SizeHintRole);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.least);
        auto* table = new PremiumDataTable(&model, {.initialDensity = c.density});
        // A page 400 high shows about a dozen rows of 3000, which leaves row 2999 far out of view
        // at first.
        const std::unique_ptr<QScrollArea> page = pageAround(table, {1000, 400});
        QTableView* view = table->tableView();
        EXPECT_EQ(view->rowHeight(0), c.least);
        EXPECT_EQ(view->rowHeight(1), std::clamp(askedBetween, c.least, c.most));
        EXPECT_EQ(view->rowHeight(2), c.most);
        // A row far below is measured once the page scrolls it into view.
        EXPECT_EQ(view->rowHeight(2999), c.least);
        // Scrolling must measure the rows that come into view within this call. Row 2999 goes from
        // the least height to the most because its cell asks for 300.
        page->verticalScrollBar()->setValue(page->verticalScrollBar()->maximum());
        EXPECT_EQ(view->rowHeight(2999), c.most);
        // All rows stand in the table, whose own viewport never scrolls.
        EXPECT_EQ(view->viewport()->height(), view->verticalHeader()->length());
        EXPECT_EQ(view->verticalScrollBar()->maximum(), 0);
    }

    auto* switched = new PremiumDataTable(&model, {.initialDensity = PremiumDataTableDensity::comfortable});
    const std::unique_ptr<QScrollArea> page = pageAround(switched, {1000, 400});
    // The heights measured under the old density must not survive the switch. Row 1 asked for 46
    // and had it, row 2 was held at 50, and both must now come down to 44. The viewport has to
    // shrink along with them.
    switched->setDensity(PremiumDataTableDensity::compact);
    EXPECT_EQ(switched->tableView()->rowHeight(1), 44);
    EXPECT_EQ(switched->tableView()->rowHeight(2), 44);
    EXPECT_EQ(switched->tableView()->viewport()->height(), switched->tableView()->verticalHeader()->length());
}

TEST(PremiumDataTable, RowWidgetsStandOnlyInTheRowsThePageShows) {
    QStandardItemModel model;
    fill(model, 3000, 3);
    // Records each call of the row callback. It is declared before the page, so it outlives the
    // table that keeps a callback writing into it.
    QList<int> made;
    auto* table = new PremiumDataTable(&model, {.showCheckboxColumn = true,
                                                .isRowSelected = [](int) { return false; },
                                                .onRowSelectionToggled = [](int, bool) {}});
    // Taller than a bare row, so a row's measure must take in its widget.
    table->setRowWidgets(2, [&](int row) {
        // Called by the table when a row needs its widget. The row number goes into the object
        // name, so a widget placed in the wrong row can be told apart later.
        made << row;
        auto* widget = new QWidget;
        widget->setObjectName(u"cell-"_s + QString::number(row));
        widget->setMinimumHeight(47);
        return widget;
    });
    const std::unique_ptr<QScrollArea> page = pageAround(table, {1000, 400});
    QTableView* view = table->tableView();
    // Lists the rows that hold a widget by asking the view about each row of the model, so a
    // widget left behind outside the page is found as well. The widgets were set for model column
    // 2, which is view column 3 after the checkbox column.
    const auto widgetRows = [&] {
        QList<int> rows;
        for (int row = 0; row < model.rowCount(); ++row)
            if (view->indexWidget(view->model()->index(row, 3))) rows << row;
        return rows;
    };
    // The page's top and bottom lines, in the table's own viewport.
    const auto rowsShown = [&] {
        // mapFrom takes a point from an ancestor, which the page's viewport is for the table's
        // viewport.
        const QWidget* shown = page->viewport();
        const int top = view->viewport()->mapFrom(shown, QPoint(0, 0)).y();
        const int bottom = view->viewport()->mapFrom(shown, QPoint(0, shown->height() - 1)).y();
        // At the top of the page the table's cells begin below the page's first line, so the
        // mapped y can be negative; it is raised to 0 to find row 0. rowAt() gives -1 where there
        // is no row, which the caller reads for the lower end as the page reaching past the last
        // row.
        return std::pair{view->rowAt(std::max(top, 0)), view->rowAt(bottom)};
    };
    // Compares the rows holding widgets with the rows in sight, exactly in both directions: a
    // missing widget and a surplus one both fail. An ASSERT in here leaves only the lambda, and
    // the test goes on with its next step.
    const auto expectWidgetsInTheRowsShown = [&] {
        const auto [first, last] = rowsShown();
        ASSERT_GE(first, 0);
        QList<int> expected;
        for (int row = first; row <= (last < 0 ? model.rowCount() - 1 : last); ++row) expected << row;
        ASSERT_EQ(widgetRows(), expected);
        for (int row : expected) {
            // 47 is the widget's minimum height. It lies between 42 and 50, so the row is as high
            // as its widget and not held at either limit.
            EXPECT_EQ(view->rowHeight(row), 47) << row;
            EXPECT_EQ(view->indexWidget(view->model()->index(row, 3))->objectName(), u"cell-"_s + QString::number(row));
        }
    };
    {
        SCOPED_TRACE("at the top");
        expectWidgetsInTheRowsShown();
        EXPECT_EQ(widgetRows().first(), 0);
    }
    // The last value is beyond the end on purpose: 3000 rows of at most 47 pixels make about
    // 141000, so the scroll bar stops at its maximum.
    for (const int scrolled : {1500, 60000, 999999}) {
        SCOPED_TRACE(scrolled);
        page->verticalScrollBar()->setValue(scrolled);
        expectWidgetsInTheRowsShown();
    }
    // Rows measured at the bottom grow the table: the end comes into view after the page takes that in.
    EXPECT_TRUE(QTest::qWaitFor([&] {
        // Goes to the maximum again on each try. Rows grow from 42 to 47 once they are measured,
        // which moves the end further down after the first jump.
        page->verticalScrollBar()->setValue(page->verticalScrollBar()->maximum());
        return widgetRows().last() == 2999;
    }));
    expectWidgetsInTheRowsShown();
    // Rows that left the view gave their widgets back, and no row was given one it had already.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Widgets handed to deleteLater() stay children of the viewport until their events are
    // delivered. Without the call above, rows already left would still be counted here.
    EXPECT_EQ(view->viewport()->findChildren<QWidget*>(QRegularExpression(u"^cell-"_s)).size(), widgetRows().size());
    // A page 400 high shows about ten rows, and only a handful of positions were visited. A table
    // making widgets for all its rows would come to 3000.
    EXPECT_LT(made.size(), 120);

    // A page resized to show more rows gives them their widgets too.
    page->resize(1000, 800);
    expectWidgetsInTheRowsShown();
    // Hidden, the table makes nothing; shown again, only what is in view.
    page->hide();
    // Cleared after hiding, so that it counts only calls made while the page is hidden. The scroll
    // to the top would bring other rows into view if the page were shown.
    made.clear();
    page->verticalScrollBar()->setValue(0);
    EXPECT_TRUE(made.isEmpty());
    page->show();
    expectWidgetsInTheRowsShown();
}

TEST(PremiumDataTable, AWidgetInACellIsNeverCutItsRowGrowsPastTheDensityMostToHoldIt) {
    // Two lines of text in a narrow column, and a block of a fixed height: both above the 50 pixels a
    // comfortable row may take for its own texts.
    const QString wrapped = u"Building 17, Apartment 42, Fourth Floor, Abbas El Akkad Street"_s;
    // A label with word wrap has a height that depends on its width, so its row can be measured
    // correctly only once the column's width is known.
    const auto twoLines = [&] {
        auto* label = new QLabel(wrapped);
        label->setWordWrap(true);
        return label;
    };
    // The opposite case: its height does not depend on its width, and only the minimum height says
    // how much it needs.
    const auto tall = [] {
        auto* block = new QWidget;
        block->setMinimumHeight(80);
        return block;
    };
    struct Case {
        const char* what;
        bool lazily;  // made by the rows in view, else put into its cell once
        std::function<QWidget*()> make;
    };
    const Case cases[] = {{"wrapped, in view", true, twoLines},
                          {"wrapped, once", false, twoLines},
                          {"fixed, in view", true, tall},
                          {"fixed, once", false, tall}};
    QStandardItemModel model;
    fill(model, 3, 4);
    // A row whose cell text asks for more keeps the density's most.
    model.setData(model.index(2, 0), QSize(80, 300), Qt::SizeHintRole);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto* table = new PremiumDataTable(&model, {.columnWidths = {{1, 120}}, .minTableWidth = 600});
        // The page owns the table and its cell widgets, so each case starts from a new table over
        // the same model.
        const std::unique_ptr<QScrollArea> page = pageAround(table, {700, 400});
        if (c.lazily)
            table->setRowWidgets(1, [&](int row) { return row == 0 ? c.make() : nullptr; });
        else
            table->setCellWidget(0, 1, c.make());
        // The wrapped text takes its lines from the final column width, so nothing may be measured
        // before the layouts have come to rest.
        ASSERT_TRUE(settleLayouts());
        QTableView* view = table->tableView();
        QWidget* cell = view->indexWidget(view->model()->index(0, 1));
        ASSERT_NE(cell, nullptr);
        // Takes the need from the widget itself at the width it was really given, so the test does
        // not depend on the font's measures.
        const int needed = cell->hasHeightForWidth() ? cell->heightForWidth(cell->width()) : cell->minimumHeight();
        // Guards the test itself: if the widget fitted into 50 pixels, the checks below would pass
        // without the row having grown past its density.
        EXPECT_GT(needed, 50);
        EXPECT_EQ(view->rowHeight(0), needed);
        EXPECT_EQ(cell->height(), needed);
        EXPECT_EQ(view->rowHeight(1), 42);
        // Row 1 has neither a widget nor a hint and keeps the least height. Row 2 asks for 300
        // through its cell's hint and is still held at 50, so only widgets may pass the limit.
        EXPECT_EQ(view->rowHeight(2), 50);
        EXPECT_TRUE(cutTexts(page.get()).isEmpty()) << cutTexts(page.get()).join(u"; "_s).toStdString();
    }
}

// Where the ink of a row ends, from the start or the end side, in a grab of the table's cells.
struct InkSpan {
    // Inclusive x positions in the grab. Both stay -1 when no pixel differs from the background.
    int left = -1;
    int right = -1;
};

// Takes one background pixel and scans the row over all its columns for pixels that differ from
// it. The header must not be longer than the viewport is wide, or the scan would leave the image;
// the caller checks that first.
InkSpan inkOfRow(QTableView* view, int row) {
    const QImage shot = view->viewport()->grab().toImage();
    // Column 0 serves only for the row's top and bottom. A few pixels are cut off at both so that
    // lines along the row's edges do not count as ink.
    const QRect band = view->visualRect(view->model()->index(row, 0)).adjusted(0, 2, 0, -3);
    const int width = view->horizontalHeader()->length();
    // The cell corners stay clear of text in either direction: the middle of the row's top edge is not.
    const QColor clear = shot.pixelColor(0, band.top());
    InkSpan ink;
    for (int y = band.top(); y <= band.bottom(); ++y)
        for (int x = 0; x < width; ++x)
            if (shot.pixelColor(x, y) != clear) {
                // The first hit has to replace -1 outright, because std::min would keep it. For
                // the right end std::max needs no such case.
                ink.left = ink.left < 0 ? x : std::min(ink.left, x);
                ink.right = std::max(ink.right, x);
            }
    return ink;
}

TEST(PremiumDataTable, TheMarginPadsTheOuterSidesOfTheFirstAndLastColumns) {
    struct Case {
        Qt::LayoutDirection direction;
        std::optional<int> margin;
        bool checkbox;
    };
    const Case cases[] = {{Qt::LeftToRight, std::nullopt, false}, {Qt::LeftToRight, 30, false},
                          {Qt::RightToLeft, std::nullopt, false}, {Qt::RightToLeft, 30, false},
                          {Qt::LeftToRight, 30, true},           {Qt::RightToLeft, std::nullopt, true}};
    QStandardItemModel model(1, 3);
    for (int c = 0; c < 3; ++c) model.setItem(0, c, new QStandardItem(u"HHH"_s));
    // The last column's text stands against its far side, where the end margin is.
    model.setData(model.index(0, 2), int(Qt::AlignTrailing | Qt::AlignVCenter), Qt::TextAlignmentRole);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.direction == Qt::RightToLeft ? "rtl " : "ltr ") << c.margin.value_or(14)
                                        << (c.checkbox ? " checkbox" : ""));
        PremiumDataTable table(&model, {.showCheckboxColumn = c.checkbox,
                                        .isRowSelected = [](int) { return false; },
                                        .onRowSelectionToggled = [](int, bool) {},
                                        .horizontalMargin = c.margin,
                                        .minTableWidth = 300});
        table.setLayoutDirection(c.direction);
        table.resize(700, 300);
        table.show();
        QTableView* view = table.tableView();
        const int margin = c.margin.value_or(PremiumDataTable::defaultHorizontalMargin);
        const int width = view->horizontalHeader()->length();
        // The minimum of 300 is below the 700 offered, so the columns must fill the viewport
        // exactly. Only then are distances from the viewport's sides also distances from the
        // table's sides.
        ASSERT_EQ(width, view->viewport()->width());
        const InkSpan ink = inkOfRow(view, 0);
        // The style keeps a text margin of a few pixels inside the padding; the checkbox outline none.
        const int startInk = c.checkbox ? margin + (PremiumDataTable::checkboxColumnWidth - 16) / 2 : margin;
        // Turns positions into distances from the reading direction's start and end. With a width
        // of 700 and the last ink at 669, 700 - 1 - 669 leaves 30 clear pixels on the right, which
        // is the start side in right-to-left.
        const int fromStart = c.direction == Qt::LeftToRight ? ink.left : width - 1 - ink.right;
        const int fromEnd = c.direction == Qt::LeftToRight ? width - 1 - ink.right : ink.left;
        EXPECT_GE(fromStart, startInk);
        EXPECT_LE(fromStart, startInk + 5);
        EXPECT_GE(fromEnd, margin);
        EXPECT_LE(fromEnd, margin + 5);
    }
}

TEST(PremiumDataTable, BesideThePanelTheFrameIsAsTallAsItsRows) {
    // Two rows are shorter than the panel's 300 pixels and 200 rows are far taller, so one case
    // has the panel setting the table's height and the other has the rows.
    for (const int rows : {2, 200}) {
        SCOPED_TRACE(rows);
        QStandardItemModel model;
        fill(model, rows, 3);
        auto* panel = new QWidget;
        panel->setMinimumHeight(300);
        auto* table = new PremiumDataTable(&model, {.filterPanel = panel, .showDensityToggle = true});
        const std::unique_ptr<QScrollArea> page = pageAround(table, {1200, 600});
        auto* frame = table->findChild<QWidget*>(u"dataTableFrame"_s);
        QTableView* view = table->tableView();
        ASSERT_TRUE(table->isFilterBeside());
        EXPECT_EQ(frame->y(), 0);
        EXPECT_EQ(panel->y(), 0);
        EXPECT_EQ(view->viewport()->height(), view->verticalHeader()->length());
        // Two comfortable rows and the heading make 42 * 3 = 126, so the frame must end above the
        // table's bottom and not stretch to the panel's height. 200 rows make 8400, and the frame
        // then takes the whole height.
        EXPECT_EQ(frame->height() == table->height(), rows == 200);
        // The page scrolls what does not fit.
        if (rows == 200) EXPECT_GT(page->verticalScrollBar()->maximum(), 0);
    }
}

TEST(PremiumDataTable, TheEmptyMessageIsCentredInItsPaddingInTheThemesMutedColour) {
    struct Case {
        const char* name;
        AppThemeData theme;
        quint32 colour;
        quint32 otherColour;
    };
    // Each theme's colour is the other's wrong one, so a message painted for the wrong theme is
    // caught in both cases.
    const Case cases[] = {{"light", AppTheme::lightTheme(), 0xFF475569, 0xFF94A3B8},
                          {"dark", AppTheme::darkTheme(), 0xFF94A3B8, 0xFF475569}};
    QStandardItemModel model(0, 3);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        setThemeInForce(c.theme);
        PremiumDataTable table(&model, {});
        table.resize(600, 300);
        table.show();
        auto* message = table.findChild<QWidget*>(u"dataTableEmpty"_s);
        ASSERT_NE(message, nullptr);
        const QImage shot = message->grab().toImage();
        // The corner lies inside the padding, where no text may stand, so it gives the background
        // to compare with.
        const QColor clear = shot.pixelColor(0, 0);
        QRect ink;
        int exact = 0;
        int other = 0;
        for (int y = 0; y < shot.height(); ++y)
            for (int x = 0; x < shot.width(); ++x) {
                const QColor px = shot.pixelColor(x, y);
                if (px == clear) continue;
                // Joining with an empty rectangle gives the other one, so the first inked pixel
                // starts the bounds.
                ink |= QRect(x, y, 1, 1);
                exact += px.rgba() == c.colour;
                other += px.rgba() == c.otherColour;
            }
        // Smoothed glyph edges blend into the background and match neither colour, so one exact
        // pixel is enough. The other theme's colour must not appear at all.
        EXPECT_GT(exact, 0);
        EXPECT_EQ(other, 0);
        constexpr int pad = PremiumDataTable::emptyMessagePadding;
        const QRect room = message->rect().adjusted(pad, pad, -pad, -pad);
        EXPECT_TRUE(room.contains(ink)) << ink.x() << "," << ink.y() << " " << ink.width() << "x" << ink.height();
        // Glyphs do not fill their line box evenly, so the ink may be off the centre by a few
        // pixels.
        EXPECT_LE(std::abs(ink.center().x() - room.center().x()), 2);
        EXPECT_LE(std::abs(ink.center().y() - room.center().y()), 3);
        EXPECT_GE(message->heightForWidth(600), ink.height() + 2 * pad);
    }
    // The theme in force outlives the table and would otherwise stay dark for the tests that
    // follow.
    setThemeInForce(AppTheme::lightTheme());
}

TEST(PremiumDataTable, TheCheckboxColumnReadsAndTogglesTheCallersSelection) {
    QStandardItemModel model;
    fill(model, 4, 3);
    // The selection belongs to the caller. The table keeps no copy that the test could read: it
    // asks through isRowSelected and reports changes through onRowSelectionToggled.
    std::set<int> selected{2};
    PremiumDataTable table(&model, {.showCheckboxColumn = true,
                                    .isRowSelected = [&](int row) { return selected.count(row) > 0; },
                                    .onRowSelectionToggled =
                                        [&](int row, bool on) { on ? (void)selected.insert(row) : (void)selected.erase(row); }});
    QAbstractItemModel* shown = table.tableView()->model();
    ASSERT_EQ(shown->columnCount(), 4);
    // Column 0 of the view is the checkbox, so view column 1 shows model column 0, and row 1 reads
    // "1/0" there.
    EXPECT_EQ(shown->index(1, 1).data().toString(), u"1/0"_s);
    EXPECT_EQ(shown->headerData(0, Qt::Horizontal, Qt::DisplayRole), QVariant());
    EXPECT_EQ(shown->index(2, 0).data(Qt::CheckStateRole).toInt(), Qt::Checked);
    EXPECT_EQ(shown->index(0, 0).data(Qt::CheckStateRole).toInt(), Qt::Unchecked);
    EXPECT_TRUE(shown->flags(shown->index(0, 0)) & Qt::ItemIsUserCheckable);

    ASSERT_TRUE(shown->setData(shown->index(0, 0), Qt::Checked, Qt::CheckStateRole));
    ASSERT_TRUE(shown->setData(shown->index(2, 0), Qt::Unchecked, Qt::CheckStateRole));
    // Both writes went through the callback: row 0 was added and row 2 removed, which turns {2}
    // into {0}. The caller's model must still have its three columns.
    EXPECT_EQ(selected, (std::set<int>{0}));
    EXPECT_EQ(model.columnCount(), 3);

    // The caller's selection tints its rows; the others keep the plain background.
    table.resize(1000, 400);
    table.show();
    QTableView* view = table.tableView();
    const QImage shot = view->viewport()->grab().toImage();
    // Samples a point three pixels inside the cell's left edge, within the padding, so that it
    // meets the row's background and not the text.
    const auto colourAt = [&](int row) {
        const QRect cell = view->visualRect(shown->index(row, 2));
        return shot.pixelColor(cell.left() + 3, cell.center().y());
    };
    EXPECT_NE(colourAt(0), colourAt(1));
    EXPECT_EQ(colourAt(1), colourAt(3));

    // The same toggle through a real click. It needs the table shown and laid out, since the point
    // comes from the cell's place on screen; the selection goes from {0} to {0, 3}.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(shown->index(3, 0)).center());
    EXPECT_EQ(selected, (std::set<int>{0, 3}));
    EXPECT_EQ(shown->index(3, 0).data(Qt::CheckStateRole).toInt(), Qt::Checked);

    PremiumDataTable without(&model, {});
    // Without the checkbox column the view works on the caller's model itself, so indexes of that
    // model can be used with the view directly.
    EXPECT_EQ(without.tableView()->model(), &model);
}

TEST(PremiumDataTable, TheRowUnderThePointerIsTintedAcrossItsWidth) {
    QStandardItemModel model;
    fill(model, 3, 3);
    PremiumDataTable table(&model, {});
    table.resize(1000, 400);
    table.show();
    QTableView* view = table.tableView();
    const auto colourAt = [&](const QImage& shot, int row, int column) {
        const QRect cell = view->visualRect(model.index(row, column));
        return shot.pixelColor(cell.left() + 3, cell.center().y());
    };
    const QImage before = view->viewport()->grab().toImage();
    QTest::mouseMove(view->viewport(), view->visualRect(model.index(1, 0)).center());
    // The hover reaches the view through the event loop, so the test waits and takes a new grab on
    // each try until the row's colour changes.
    ASSERT_TRUE(QTest::qWaitFor([&] { return colourAt(view->viewport()->grab().toImage(), 1, 0) != colourAt(before, 1, 0); }));
    const QImage hovered = view->viewport()->grab().toImage();
    for (int column = 0; column < 3; ++column) {
        // The pointer stands in column 0, yet all three columns must change, while row 0 has to
        // keep the colours it had.
        EXPECT_NE(colourAt(hovered, 1, column), colourAt(before, 1, column)) << column;
        EXPECT_EQ(colourAt(hovered, 0, column), colourAt(before, 0, column)) << column;
    }
}

TEST(PremiumDataTable, FollowsASwitchOfTheTheme) {
    applyThemeToApplication(AppTheme::lightTheme());
    QStandardItemModel model;
    fill(model, 2, 2);
    PremiumDataTable table(&model, {});
    table.show();
    // The style sheet text stands for the table's look. It must differ between the themes and come
    // back identical, so nothing of the dark theme may linger after the switch.
    const QString light = table.tableView()->styleSheet();
    applyThemeToApplication(AppTheme::darkTheme());
    const QString dark = table.tableView()->styleSheet();
    applyThemeToApplication(AppTheme::lightTheme());
    EXPECT_NE(light, dark);
    EXPECT_EQ(table.tableView()->styleSheet(), light);
}

}  // namespace

namespace {

// The ink of one column's band of a grab, as an inclusive range of x positions; -1 when none.
std::pair<int, int> inkInColumn(const QImage& shot, int from, int width, int top, int bottom) {
    // The strip is cut out first, so its ink is counted from the strip's own left edge, and adding
    // from turns it back into the grab's positions. Bottom is inclusive: rows 2 to 38 are 38 - 2 +
    // 1 = 37 lines.
    const QRect ink = inkBounds(shot.copy(from, top, width, bottom - top + 1));
    return ink.isEmpty() ? std::pair{-1, -1} : std::pair{from + ink.left(), from + ink.right()};
}

TEST(PremiumDataTable, HeadingsStartWhereTheirCellsStart) {
    // The texts differ in length, so a heading centred or set against the far side would not line
    // up with its cell. They use the same letter, which keeps the gap before the first stem about
    // equal.
    QStandardItemModel model(2, 3);
    model.setHorizontalHeaderLabels({u"HHH"_s, u"HHHH"_s, u"HH"_s});
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 3; ++c) model.setItem(r, c, new QStandardItem(u"HHHHHH"_s));
    for (Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft})
        for (bool checkbox : {false, true}) {
            SCOPED_TRACE(testing::Message() << (direction == Qt::RightToLeft ? "rtl" : "ltr") << checkbox);
            PremiumDataTable table(&model, {.showCheckboxColumn = checkbox,
                                            .isRowSelected = [](int) { return false; },
                                            .onRowSelectionToggled = [](int, bool) {},
                                            .minTableWidth = 300});
            table.setLayoutDirection(direction);
            table.resize(700, 300);
            table.show();
            QTableView* view = table.tableView();
            QHeaderView* header = view->horizontalHeader();
            const QImage headings = header->grab().toImage();
            const QImage cells = view->viewport()->grab().toImage();
            const QRect firstRow = view->visualRect(view->model()->index(0, 0));
            // The checkbox column is left out because it has no heading text to compare.
            for (int column = checkbox ? 1 : 0; column < view->model()->columnCount(); ++column) {
                SCOPED_TRACE(column);
                const int from = header->sectionViewportPosition(column);
                const int width = header->sectionSize(column);
                const auto heading = inkInColumn(headings, from, width, 2, headings.height() - 3);
                const auto cell = inkInColumn(cells, from, width, firstRow.top() + 2, firstRow.bottom() - 3);
                // -1 means that no ink was found. Without these checks a blank heading over a
                // blank cell would count as aligned.
                ASSERT_GE(heading.first, 0);
                ASSERT_GE(cell.first, 0);
                // A column starts at its left side here, so the first ink counts; in right-to-left
                // it starts at the right and the last ink counts.
                if (direction == Qt::LeftToRight)
                    EXPECT_NEAR(heading.first, cell.first, 2);
                else
                    EXPECT_NEAR(heading.second, cell.second, 2);
            }
        }
}

// A shipment note in English keeps its full stop at its end inside an Arabic table, and stays at the
// column's start like the Arabic cells around it.
TEST(PremiumDataTable, ACellsTextKeepsItsOwnDirectionOnItsColumnsSide) {
    QStandardItemModel model(2, 2);
    model.setItem(0, 0, new QStandardItem(u"Sent to Cairo."_s));
    model.setItem(1, 0, new QStandardItem(u"تم التسليم."_s));
    model.setItem(0, 1, new QStandardItem(u"x"_s));
    model.setItem(1, 1, new QStandardItem(u"x"_s));
    PremiumDataTable table(&model, {.minTableWidth = 300});
    table.setLayoutDirection(Qt::RightToLeft);
    table.resize(700, 300);
    table.show();
    QTableView* view = table.tableView();
    struct Case {
        int row;
        StopSide stop;
    };
    // The table is right-to-left, which by itself would put the English full stop at the left.
    // Read in its own direction the sentence ends at the right, and the Arabic one ends at the
    // left.
    for (const Case& c : {Case{0, StopSide::right}, Case{1, StopSide::left}}) {
        SCOPED_TRACE(c.row);
        const QRect cell = view->visualRect(model.index(c.row, 0)).adjusted(0, 2, 0, -3);
        // Only the cell is grabbed, so positions in the image count from the cell's left edge and
        // can be compared with half its width.
        const QImage shot = view->viewport()->grab(cell).toImage();
        EXPECT_EQ(fullStopSide(shot), c.stop);
        EXPECT_GT(inkBounds(shot).center().x(), cell.width() / 2) << "the start of a right-to-left column";
    }
}

}  // namespace
