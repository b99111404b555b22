/*
 * Checks the controls around a list: the strip of figures, the stat card, the filter bar, the
 * pager and the bar for selected rows. Many cases are tables of inputs with the expected outcome,
 * and the widths chosen sit right at the points where a layout changes. Widgets are shown before
 * they are resized, so that the layout has to react to a new width. Texts are read first in
 * Arabic, the language in force at the start, and then again on the same widget after switching to
 * English.
 */
#include "core/widgets/data_table/app_filter_bar.h"
#include "core/widgets/status/app_kpi_strip.h"
#include "core/widgets/data_table/app_pager.h"
#include "core/widgets/data_table/app_selection_command_bar.h"
#include "core/widgets/status/app_stat_card.h"
#include "core/widgets/buttons/glyph_button.h"
#include "core/widgets/text/themed_text.h"
#include "support/scoped_language.h"
#include "support/view_helpers.h"

#include <gtest/gtest.h>

#include <QtTest/QTest>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>

using namespace tarvo;

namespace {

// Values run 0, 10, 20 and so on; the two empty fields leave out the icon and the colour.
QList<AppKpiItem> kpis(int count) {
    QList<AppKpiItem> items;
    for (int i = 0; i < count; ++i) items.append({u"بند %1"_s.arg(i), QString::number(i * 10), {}, {}});
    return items;
}

// More width does not always mean a fuller row: at 1000 five items share one row, but six split
// into 4 and 2. At 949 five no longer fit and become 4 and 1.
TEST(AppKpiStrip, CutsItsFiguresIntoRowsByTheOfferedWidth) {
    struct Case {
        int items;
        int width;
        QList<int> rows;
    };
    const Case cases[] = {
        {5, 1000, {5}},    {6, 1000, {4, 2}}, {5, 500, {2, 2, 1}}, {4, 2000, {4}},
        {3, 120, {1, 1, 1}}, {8, 760, {4, 4}}, {5, 949, {4, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.items << " items at " << c.width);
        AppKpiStrip strip(kpis(c.items));
        strip.show();
        strip.resize(c.width, 200);
        EXPECT_EQ(strip.rowSizes(), c.rows);
        // Counts the row widgets as well, because rows left over from an earlier width would not
        // show in rowSizes.
        EXPECT_EQ(strip.findChildren<QWidget*>(u"app_kpi_row"_s).size(), c.rows.size());
    }
}

TEST(AppKpiStrip, CellsOfAShorterLastRowAreWider) {
    AppKpiStrip strip(kpis(6));
    strip.show();
    strip.resize(1000, 200);
    QApplication::processEvents();
    const auto cells = strip.findChildren<QWidget*>(u"app_kpi_cell"_s);
    ASSERT_EQ(cells.size(), 6);
    EXPECT_EQ(cells[0]->width(), cells[3]->width());
    // Six items stand as 4 and 2, so a cell in the last row gets about half the width instead of a
    // quarter; one and a half times is a bound that leaves room for spacing.
    EXPECT_GT(cells[4]->width(), cells[0]->width() * 3 / 2);
    // An uneven width cannot be split equally, so the two may differ by a pixel.
    EXPECT_NEAR(cells[4]->width(), cells[5]->width(), 1);
}

TEST(AppKpiStrip, ADotShowsForAnIconOrAColourAndNothingShowsWithoutItems) {
    QWidget host;
    // The first item has only an icon, the second only a colour and the third neither, so each
    // reason for a dot is tested alone.
    auto* strip = new AppKpiStrip({{u"a"_s, u"1"_s, QIcon(QPixmap(4, 4)), {}},
                                   {u"b"_s, u"2"_s, {}, 0xFF10B981},
                                   {u"c"_s, u"3"_s, {}, {}}},
                                  &host);
    auto* none = new AppKpiStrip({}, &host);
    host.show();
    // The strip without items stays hidden even though its parent is shown, so it takes no room in
    // a layout.
    EXPECT_FALSE(none->isVisible());
    const auto cells = strip->findChildren<QWidget*>(u"app_kpi_cell"_s);
    ASSERT_EQ(cells.size(), 3);
    EXPECT_EQ(cells[0]->findChildren<QWidget*>(u"app_kpi_dot"_s).size(), 1);
    EXPECT_EQ(cells[1]->findChildren<QWidget*>(u"app_kpi_dot"_s).size(), 1);
    EXPECT_EQ(cells[2]->findChildren<QWidget*>(u"app_kpi_dot"_s).size(), 0);
    EXPECT_EQ(findByKey<ThemedText>(cells[1], "app_kpi_value")->text(), u"2"_s);
}

TEST(AppStatCard, IgnoresThePointerAndCutsItsLabelAfterTwoLines) {
    AppStatCard card(u"نص طويل جدا "_s.repeated(20), u"1,250"_s);
    // Mouse events pass through the card to whatever lies beneath it.
    EXPECT_TRUE(card.testAttribute(Qt::WA_TransparentForMouseEvents));
    EXPECT_EQ(card.accent(), AppStatCard::defaultAccent);
    auto* label = findByKey<ThemedText>(&card, "app_stat_card_label");
    // Asks for the lines at a given width, so the card needs no window or layout.
    const QStringList lines = label->linesAt(200);
    ASSERT_EQ(lines.size(), 2);
    EXPECT_TRUE(lines.last().endsWith(QChar(0x2026)));
}

// Either part is enough to show the bar. A submit callback alone brings the search field, without
// one for edits; with neither callbacks nor filters the bar hides itself.
TEST(AppFilterBar, HasASearchFieldOnlyWithACallbackAndNoRoomWhenEmpty) {
    QWidget host;
    auto* filtersOnly = new AppFilterBar({.filters = {new QPushButton(u"f"_s)}}, &host);
    auto* nothing = new AppFilterBar({}, &host);
    auto* searchOnly = new AppFilterBar({.onSearchSubmitted = [](const QString&) {}}, &host);
    host.show();
    EXPECT_EQ(filtersOnly->searchField(), nullptr);
    EXPECT_TRUE(filtersOnly->isVisible());
    EXPECT_FALSE(nothing->isVisible());
    ASSERT_NE(searchOnly->searchField(), nullptr);
    EXPECT_EQ(searchOnly->searchField()->height(), 48);
}

TEST(AppFilterBar, ReportsEveryEditAndTheConfirmedText) {
    QStringList edits;
    QStringList submitted;
    AppFilterBar bar({.searchHint = u"بحث"_s,
                      .onSearchChanged = [&](const QString& t) { edits << t; },
                      .onSearchSubmitted = [&](const QString& t) { submitted << t; }});
    bar.show();
    typeText(bar.searchField(), u"ab"_s);
    QTest::keyClick(bar.searchField(), Qt::Key_Return);
    // One report per key typed, each with the whole text so far. Return adds no edit; it only
    // submits.
    EXPECT_EQ(edits, (QStringList{u"a"_s, u"ab"_s}));
    EXPECT_EQ(submitted, QStringList{u"ab"_s});
    EXPECT_EQ(bar.searchField()->placeholderText(), u"بحث"_s);
}

// The limit applies to the width inside the padding: 672 less 16 on each side is 640 and fits one
// row, while 671 leaves 639 and stacks.
TEST(AppFilterBar, StandsOnOneRowFrom640PixelsInsideItsPadding) {
    struct Case {
        int width;
        bool oneRow;
    };
    for (const Case& c : {Case{672, true}, Case{671, false}}) {
        SCOPED_TRACE(c.width);
        auto* filter = new QPushButton(u"filter"_s);
        auto* action = new QPushButton(u"action"_s);
        AppFilterBar bar({.onSearchChanged = [](const QString&) {}, .filters = {filter}, .actions = {action}});
        bar.show();
        bar.resize(c.width, 200);
        QApplication::processEvents();
        EXPECT_EQ(bar.isOneRow(), c.oneRow);
        if (c.oneRow) {
            EXPECT_EQ(bar.searchField()->width(), AppFilterBar::searchWidthInRow);
            // The action changes its parent with the layout: it has a box of its own in one row,
            // but joins the filters when stacked.
            EXPECT_EQ(action->parentWidget(), findByKey(&bar, "app_filter_bar_actions"));
        } else {
            EXPECT_EQ(bar.searchField()->width(), c.width - 32);
            EXPECT_EQ(action->parentWidget(), findByKey(&bar, "app_filter_bar_filters"));
            // The filter sits inside a nested box, so its position is mapped to the bar before it
            // is compared with the search field.
            EXPECT_GT(filter->mapTo(&bar, QPoint()).y(), bar.searchField()->geometry().bottom());
        }
    }
}

// The range starts at page times size plus 1 and ends at the total at the latest: page 2 of size
// 25 gives 51, and 75 is cut to 60. Previous depends on the page, but next follows hasMore alone,
// so it is off at 25 of 60 in the third case and on at 11 of 11 in the fourth.
TEST(AppPager, ShowsTheRangeAndEnablesItsButtonsByPageAndHasMore) {
    struct Case {
        AppPager::Page page;
        QString english;
        QString arabic;
        bool previous;
        bool next;
    };
    const Case cases[] = {
        {{0, 25, 60, true}, u"1 – 25 of 60"_s, u"1 – 25 من 60"_s, false, true},
        {{2, 25, 60, false}, u"51 – 60 of 60"_s, u"51 – 60 من 60"_s, true, false},
        {{0, 25, 60, false}, u"1 – 25 of 60"_s, u"1 – 25 من 60"_s, false, false},
        {{1, 10, 11, true}, u"11 – 11 of 11"_s, u"11 – 11 من 11"_s, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.english.toStdString());
        // The callbacks are empty, yet the buttons are enabled by page and hasMore all the same.
        AppPager pager(c.page, {}, {});
        EXPECT_EQ(findByKey<ThemedText>(&pager, "app_pager_range")->text(), c.arabic);
        EXPECT_EQ(pager.previousButton()->isEnabled(), c.previous);
        EXPECT_EQ(pager.nextButton()->isEnabled(), c.next);
        ScopedLanguage english(u"en"_s);
        EXPECT_EQ(findByKey<ThemedText>(&pager, "app_pager_range")->text(), c.english);
        EXPECT_EQ(pager.previousButton()->toolTip(), u"Previous"_s);
        EXPECT_EQ(pager.nextButton()->toolTip(), u"Next"_s);
    }
}

// A total of 0 outweighs hasMore: the buttons are not merely disabled but absent, so callers must
// expect null from both getters.
TEST(AppPager, WithNoRowsShowsOnlyNoResults) {
    AppPager pager({0, 25, 0, true}, {}, {});
    EXPECT_EQ(pager.previousButton(), nullptr);
    EXPECT_EQ(pager.nextButton(), nullptr);
    EXPECT_EQ(findByKey<ThemedText>(&pager, "app_pager_empty")->text(), u"لا توجد نتائج"_s);
    ScopedLanguage english(u"en"_s);
    EXPECT_EQ(findByKey<ThemedText>(&pager, "app_pager_empty")->text(), u"No results found"_s);
}

// Without a known total there is no range to show, so the pager gives the page number instead,
// counted from 1: page 2 reads as 3.
TEST(AppPager, NumberedItShowsThePageAndStepsByHasMore) {
    struct Case {
        AppPager::Page page;
        const char* arabic;
        const char* english;
        bool previous;
        bool next;
    };
    const Case cases[] = {
        {{.page = 0, .pageSize = 20, .hasMore = true, .totalKnown = false, .numbered = true}, "صفحة 1", "Page 1", false, true},
        {{.page = 2, .pageSize = 20, .hasMore = false, .totalKnown = false, .numbered = true}, "صفحة 3", "Page 3", true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.english);
        int back = 0;
        int forward = 0;
        AppPager pager(c.page, [&] { ++back; }, [&] { ++forward; });
        pager.show();
        EXPECT_EQ(findByKey<ThemedText>(&pager, "app_pager_page")->text(), QString::fromUtf8(c.arabic));
        EXPECT_EQ(pager.previousButton()->isEnabled(), c.previous);
        EXPECT_EQ(pager.nextButton()->isEnabled(), c.next);
        // Presses only the buttons expected to be enabled; the counts then show that each one
        // calls its own callback and not the other's.
        if (c.next) click(pager.nextButton());
        if (c.previous) click(pager.previousButton());
        EXPECT_EQ(forward, c.next ? 1 : 0);
        EXPECT_EQ(back, c.previous ? 1 : 0);
        ScopedLanguage english(u"en"_s);
        EXPECT_EQ(findByKey<ThemedText>(&pager, "app_pager_page")->text(), QString::fromUtf8(c.english));
        EXPECT_EQ(pager.nextButton()->text(), u"Next"_s);
    }
}

TEST(AppPager, ButtonsReportTheirPressesOnce) {
    int back = 0;
    int forward = 0;
    AppPager pager({1, 10, 40, true}, [&] { ++back; }, [&] { ++forward; });
    pager.show();
    click(pager.previousButton());
    // Pressed twice in a row: the first press must not disable the button, and each press counts
    // once.
    click(pager.nextButton());
    click(pager.nextButton());
    EXPECT_EQ(back, 1);
    EXPECT_EQ(forward, 2);
}

// A bar given the default labels follows the language, while labels of the caller's own stay as
// given in both, with the count after them.
TEST(AppSelectionCommandBar, WordsTheCountAndClearButtonByLanguageAndGivenLabels) {
    struct Case {
        QString selectedLabel;
        QString clearLabel;
        QString arabicCount, englishCount;
        QString arabicClear, englishClear;
    };
    // Fetched while Arabic is in force, so the default clear label can also serve as the expected
    // Arabic text below.
    const QString defaultSelected = AppSelectionCommandBar::defaultSelectedLabel();
    const QString defaultClear = AppSelectionCommandBar::defaultClearLabel();
    const Case cases[] = {
        {defaultSelected, defaultClear, u"تم تحديد 1"_s, u"1 selected"_s, defaultClear,
         u"Clear selection"_s},
        {u"محدد"_s, u"مسح"_s, u"محدد 1"_s, u"محدد 1"_s,
         u"مسح"_s, u"مسح"_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.selectedLabel.toStdString());
        AppSelectionCommandBar bar(1, {}, {}, c.selectedLabel, c.clearLabel);
        EXPECT_EQ(findByKey<ThemedText>(&bar, "app_selection_count")->text(), c.arabicCount);
        EXPECT_EQ(bar.clearButton()->text(), c.arabicClear);
        ScopedLanguage english(u"en"_s);
        EXPECT_EQ(findByKey<ThemedText>(&bar, "app_selection_count")->text(), c.englishCount);
        EXPECT_EQ(bar.clearButton()->text(), c.englishClear);
    }
}

// Both bars share one counter, and only the visible one is pressed, so a count of 1 means a single
// report from that bar.
TEST(AppSelectionCommandBar, TakesNoRoomWithoutASelectionAndClearsOnce) {
    QWidget host;
    int cleared = 0;
    auto* none = new AppSelectionCommandBar(0, {}, [&] { ++cleared; }, AppSelectionCommandBar::defaultSelectedLabel(),
                                            AppSelectionCommandBar::defaultClearLabel(), &host);
    auto* some = new AppSelectionCommandBar(3, {new QPushButton(u"x"_s)}, [&] { ++cleared; },
                                            AppSelectionCommandBar::defaultSelectedLabel(),
                                            AppSelectionCommandBar::defaultClearLabel(), &host);
    host.resize(800, 200);
    host.show();
    EXPECT_FALSE(none->isVisible());
    EXPECT_TRUE(some->isVisible());
    click(some->clearButton());
    EXPECT_EQ(cleared, 1);
}

TEST(AppSelectionCommandBar, PutsTheActionsUnderTheCountBelow480Pixels) {
    // The two widths lie on either side of the limit: 479 stacks and 480 keeps one row.
    for (const auto& [width, oneRow] : {std::pair{479, false}, std::pair{480, true}}) {
        SCOPED_TRACE(width);
        AppSelectionCommandBar bar(2, {new QPushButton(u"x"_s)}, {});
        bar.show();
        bar.resize(width, 120);
        QApplication::processEvents();
        EXPECT_EQ(bar.isOneRow(), oneRow);
        // The count label sits in a box of its own, and that box is what shares the bar's
        // coordinates with the actions.
        const QRect count = findByKey(&bar, "app_selection_count")->parentWidget()->geometry();
        const QRect actions = findByKey(&bar, "app_selection_actions")->geometry();
        if (oneRow) {
            // In one row the two overlap vertically; when stacked, the actions begin below the
            // count's last pixel.
            EXPECT_LT(actions.top(), count.bottom());
        } else {
            EXPECT_GT(actions.top(), count.bottom());
        }
    }
}

}  // namespace
