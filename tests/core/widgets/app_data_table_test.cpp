/*
 * Drives the data table over small item models and reads back geometry, fonts, child widgets and
 * model data. Each test makes its own model and hands it to one or more tables; children are found
 * by object name or type. Tests that depend on the offered width resize and show the table before
 * measuring. The checkbox test also shows that the selection lives with the caller, reached
 * through two callbacks.
 */
#include "core/theme/text_style.h"
#include "core/widgets/app_data_table.h"
#include "core/widgets/app_empty_view.h"
#include "core/widgets/clamped_text.h"

#include <gtest/gtest.h>

#include <QtTest/QTest>

#include <QtGui/QStandardItemModel>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QTableView>
#include <QtWidgets/QToolButton>
#include <set>

using namespace tarvo;

namespace {

// Each cell's text is its own "row/column" position, so a test can tell which source cell a view
// index really shows. The model takes ownership of the items. Called on a model that a table
// already shows, it makes rows arrive while that table is live.
void fill(QStandardItemModel& model, int rows, int columns) {
    model.setColumnCount(columns);
    for (int r = 0; r < rows; ++r) {
        QList<QStandardItem*> cells;
        for (int c = 0; c < columns; ++c) cells.append(new QStandardItem(QStringLiteral("%1/%2").arg(r).arg(c)));
        model.appendRow(cells);
    }
}

TEST(AppDataTable, EachDensityFixesItsMeasuresAndAGivenSpacingOverridesOnlyTheSpacing) {
    struct Case {
        AppDataTableDensity density;
        AppDataTableMetrics metrics;
    };
    // In the spacious entry 48 is the heading height and 50 the minimum row height; the switch
    // test below expects the same two numbers after a click.
    const Case cases[] = {
        {AppDataTableDensity::compact, {36, 36, 44, 14, 12, 12}},
        {AppDataTableDensity::comfortable, {42, 42, 50, 20, 13, 13}},
        {AppDataTableDensity::spacious, {48, 50, 58, 24, 13, 14}},
    };
    QStandardItemModel model;
    fill(model, 3, 4);
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.density));
        EXPECT_EQ(dataTableMetrics(c.density), c.metrics);
        AppDataTable plain(&model, {.initialDensity = c.density});
        // None of the three metric sets contains 18, so reading it back proves that the caller's
        // value won. Heights and fonts in the loop below must still match the density.
        AppDataTable archive(&model, {.columnSpacing = 18, .horizontalMargin = 14, .initialDensity = c.density});
        EXPECT_EQ(plain.columnSpacing(), c.metrics.columnSpacing);
        EXPECT_EQ(archive.columnSpacing(), 18);
        for (AppDataTable* table : {&plain, &archive}) {
            EXPECT_EQ(table->tableView()->horizontalHeader()->height(), c.metrics.headingRowHeight);
            EXPECT_EQ(table->tableView()->rowHeight(0), c.metrics.dataRowMinHeight);
            // The expected size goes through TextStyle too, so the test needs no copy of the rule
            // that turns a font size into points.
            EXPECT_EQ(table->tableView()->font().pointSizeF(), TextStyle{.fontSize = c.metrics.dataFontSize}.toFont().pointSizeF());
            EXPECT_EQ(table->tableView()->horizontalHeader()->font().pointSizeF(),
                      TextStyle{.fontSize = c.metrics.headingFontSize}.toFont().pointSizeF());
            EXPECT_EQ(table->tableView()->horizontalHeader()->font().weight(), QFont::Bold);
        }
    }
}

TEST(AppDataTable, TheDensitySwitchChangesTheRowsAndARebuildKeepsNothingElse) {
    QStandardItemModel model;
    fill(model, 3, 4);
    AppDataTable table(&model, {.showDensityToggle = true});
    // A set ignores the order of the segments and would shrink if two shared a tooltip, so
    // equality proves three distinct texts.
    std::set<QString> tooltips;
    for (const char* key : {"densityCompact", "densityComfortable", "densitySpacious"}) {
        auto* segment = table.findChild<QToolButton*>(QString::fromLatin1(key));
        ASSERT_NE(segment, nullptr) << key;
        tooltips.insert(segment->toolTip());
    }
    EXPECT_EQ(tooltips, (std::set<QString>{QStringLiteral("عرض مضغوط"), QStringLiteral("عرض مريح"), QStringLiteral("عرض واسع")}));
    // No initial density was given, so this pins comfortable as the default before the click
    // changes it.
    EXPECT_TRUE(table.findChild<QToolButton*>(QStringLiteral("densityComfortable"))->isChecked());
    table.findChild<QToolButton*>(QStringLiteral("densitySpacious"))->click();
    EXPECT_EQ(table.density(), AppDataTableDensity::spacious);
    EXPECT_EQ(table.tableView()->rowHeight(0), 50);
    EXPECT_EQ(table.tableView()->horizontalHeader()->height(), 48);

    // findChild also returns hidden widgets, so a null result means the toolbar was not created at
    // all.
    AppDataTable withoutSwitch(&model, {});
    EXPECT_EQ(withoutSwitch.findChild<QWidget*>(QStringLiteral("dataTableToolbar")), nullptr);
}

TEST(AppDataTable, ATableNarrowerThanItsMinimumIsWidenedAndScrolls) {
    struct Case {
        int offered;
        std::optional<int> minTableWidth;
        int expectedAtLeast;
        bool scrolls;
    };
    // With no minimum given, an offer of 500 still yields columns at least 860 wide, which
    // overflow. At 1200 they stretch to fill the view, with 10 pixels left for borders. A given
    // minimum replaces the default: 600 fits in 700, while 1000 does not and must scroll.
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
        AppDataTable table(&model, {.minTableWidth = c.minTableWidth});
        table.resize(c.offered, 400);
        table.show();
        QTableView* view = table.tableView();
        EXPECT_GE(view->horizontalHeader()->length(), c.expectedAtLeast);
        // The scroll bar is expected to be visible even when everything fits, so its visibility
        // says nothing about overflow. Its maximum does: it stays 0 unless the columns are wider
        // than the viewport.
        EXPECT_TRUE(view->horizontalScrollBar()->isVisible());
        EXPECT_EQ(view->horizontalScrollBar()->maximum() > 0, c.scrolls);
    }
}

TEST(AppDataTable, TheFilterPanelStandsBesideOnlyWhenOfferedMoreThan900) {
    struct Case {
        int offered;
        bool beside;
    };
    // 900 and 901 pin the boundary as strict: at exactly 900 the panel is still stacked above the
    // frame.
    const Case cases[] = {{900, false}, {901, true}, {600, false}, {1400, true}};
    QStandardItemModel model;
    fill(model, 2, 3);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.offered);
        auto* panel = new QWidget;
        // A bare QWidget has no size hint, so the minimum gives the panel a height of its own when
        // it is stacked.
        panel->setMinimumHeight(50);
        AppDataTable table(&model, {.filterPanel = panel});
        // The direction is fixed because the expected position puts the panel to the right of the
        // frame; right-to-left swaps the sides.
        table.setLayoutDirection(Qt::LeftToRight);
        table.resize(c.offered, 500);
        table.show();
        auto* frame = table.findChild<QWidget*>(QStringLiteral("dataTableFrame"));
        EXPECT_EQ(table.isFilterBeside(), c.beside);
        if (c.beside) {
            EXPECT_EQ(panel->width(), AppDataTable::filterPanelWidth);
            EXPECT_EQ(panel->y(), frame->y());
            // QRect::right() is the last pixel inside the rectangle, so 1 is added to reach the
            // first pixel past the frame before the gap. bottom() in the stacked branch works the
            // same way.
            EXPECT_EQ(panel->x(), frame->geometry().right() + 1 + AppDataTable::filterGap);
        } else {
            EXPECT_EQ(panel->width(), c.offered);
            EXPECT_EQ(frame->y(), panel->geometry().bottom() + 1 + AppDataTable::filterGap);
        }
    }
}

TEST(AppDataTable, TheFilterPanelSitsOnTheLeftInRightToLeft) {
    QStandardItemModel model;
    fill(model, 2, 3);
    auto* panel = new QWidget;
    AppDataTable table(&model, {.filterPanel = panel});
    table.setLayoutDirection(Qt::RightToLeft);
    table.resize(1200, 500);
    table.show();
    // 1200 is over the 900 threshold, so the panel stands beside the frame, here against the left
    // edge.
    EXPECT_EQ(panel->x(), 0);
}

TEST(AppDataTable, NoRowsShowTheMessageInsteadOfAnEmptyTableUntilRowsArrive) {
    QStandardItemModel model;
    // Columns without rows still count as empty; the row count decides.
    model.setColumnCount(3);
    // Both tables share this model, so the rows added at the end must reach them through the
    // model's signals, without a new table.
    AppDataTable fallback(&model, {.showDensityToggle = true});
    AppDataTable given(&model, {.emptyMessage = QStringLiteral("لا شحنات")});
    for (AppDataTable* table : {&fallback, &given}) {
        table->resize(900, 400);
        table->show();
        EXPECT_TRUE(table->isShowingEmpty());
        EXPECT_FALSE(table->tableView()->isVisible());
        EXPECT_TRUE(table->findChild<AppEmptyView*>()->isVisible());
    }
    // The toolbar is not replaced by the message, so the density switch remains reachable with no
    // rows.
    EXPECT_TRUE(fallback.findChild<QWidget*>(QStringLiteral("dataTableToolbar"))->isVisible());
    // Collects each clamped text in the table, so the checks below hold even if the empty view
    // shows more than the message.
    const auto texts = [](AppDataTable& table) {
        QStringList all;
        for (auto* text : table.findChildren<ClampedText*>()) all << text->text();
        return all;
    };
    EXPECT_TRUE(texts(fallback).contains(AppDataTable::defaultEmptyMessage()));
    EXPECT_TRUE(texts(given).contains(QStringLiteral("لا شحنات")));

    fill(model, 2, 3);
    EXPECT_FALSE(fallback.isShowingEmpty());
    EXPECT_TRUE(fallback.tableView()->isVisible());
    EXPECT_FALSE(fallback.findChild<AppEmptyView*>()->isVisible());
}

TEST(AppDataTable, TheCheckboxColumnReadsAndTogglesTheCallersSelection) {
    QStandardItemModel model;
    fill(model, 4, 3);
    // Captured by reference in both callbacks, so a toggle made through the table shows up here
    // and the next read of the check state sees it.
    std::set<int> selected{2};
    // The casts to void give both branches of the conditional one type, since insert and erase
    // return different ones.
    AppDataTable table(&model, {.showCheckboxColumn = true,
                                .isRowSelected = [&](int row) { return selected.count(row) > 0; },
                                .onRowSelectionToggled =
                                    [&](int row, bool on) { on ? (void)selected.insert(row) : (void)selected.erase(row); }});
    // The view is given a wrapping model with one extra column in front, so source column c is
    // shown at c + 1: index (1, 1) reads "1/0".
    QAbstractItemModel* shown = table.tableView()->model();
    ASSERT_EQ(shown->columnCount(), 4);
    EXPECT_EQ(shown->index(1, 1).data().toString(), QStringLiteral("1/0"));
    EXPECT_EQ(shown->headerData(0, Qt::Horizontal, Qt::DisplayRole), QVariant());
    EXPECT_EQ(shown->index(2, 0).data(Qt::CheckStateRole).toInt(), Qt::Checked);
    EXPECT_EQ(shown->index(0, 0).data(Qt::CheckStateRole).toInt(), Qt::Unchecked);
    EXPECT_TRUE(shown->flags(shown->index(0, 0)) & Qt::ItemIsUserCheckable);

    // Writing the check state must go out through the toggle callback: row 0 is inserted and row 2
    // erased, which turns {2} into {0}. The source model keeps its three columns.
    ASSERT_TRUE(shown->setData(shown->index(0, 0), Qt::Checked, Qt::CheckStateRole));
    ASSERT_TRUE(shown->setData(shown->index(2, 0), Qt::Unchecked, Qt::CheckStateRole));
    EXPECT_EQ(selected, (std::set<int>{0}));
    EXPECT_EQ(model.columnCount(), 3);

    // The caller's selection tints its rows; the others keep the plain background.
    table.resize(1000, 400);
    table.show();
    QTableView* view = table.tableView();
    const QImage shot = view->viewport()->grab().toImage();
    // Samples 3 pixels in from the cell's left edge at mid-height, in a data column, to read the
    // row's background.
    const auto colourAt = [&](int row) {
        const QRect cell = view->visualRect(shown->index(row, 2));
        return shot.pixelColor(cell.left() + 3, cell.center().y());
    };
    EXPECT_NE(colourAt(0), colourAt(1));
    EXPECT_EQ(colourAt(1), colourAt(3));

    // A real click has to take the same route as setData: row 3 joins the caller's set, and the
    // cell then reads as checked from it.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(shown->index(3, 0)).center());
    EXPECT_EQ(selected, (std::set<int>{0, 3}));
    EXPECT_EQ(shown->index(3, 0).data(Qt::CheckStateRole).toInt(), Qt::Checked);

    // With no checkbox column there is nothing to wrap, so the view gets the caller's model
    // itself.
    AppDataTable without(&model, {});
    EXPECT_EQ(without.tableView()->model(), &model);
}

}  // namespace
