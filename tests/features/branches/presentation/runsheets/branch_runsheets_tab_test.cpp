/*
 * Shows the runsheets tab of hub 7 over an overridden summary and list, and checks its cards,
 * stage chips, pager, navigation and empty text. The list override watches the page and filter
 * providers as a real list would, so pressing a chip or the pager runs it again, and it logs the
 * page it was asked for. Tests change items and total before open(), or invalidate the list
 * afterwards, because both are plain fields that no provider watches. Navigation is read from a
 * router whose routes are blank pages.
 */
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/buttons/glyph_button.h"
#include "core/widgets/data_table/app_pager.h"
#include "core/widgets/status/app_status_chip.h"
#include "core/widgets/text/themed_text.h"
#include "features/branches/branch_screen_fixture.h"
#include "features/branches/presentation/providers/branch_runsheet_providers.h"
#include "features/branches/presentation/runsheets/branch_runsheet_texts.h"
#include "features/branches/presentation/runsheets/branch_runsheets_tab.h"
#include "support/scoped_language.h"

using namespace tarvo;

namespace {

BranchRunsheetItem runsheetOf(qint64 id, RunsheetStatus status, qint64 shipments, qint64 delivered, qint64 returned,
                              qint64 unreceived = 0) {
    BranchRunsheetItem item;
    item.id = id;
    item.courierName = u"Mona Adel"_s;
    item.courierPhone = u"0100 555"_s;
    item.status = status;
    item.shipmentCount = shipments;
    item.deliveredCount = delivered;
    item.returnedCount = returned;
    item.unreceivedCount = unreceived;
    // A fixed moment keeps the cards and their gallery images alike from run to run.
    item.createdAt = QDateTime(QDate(2026, 3, 4), QTime(14, 5));
    item.createdByName = u"Nour"_s;
    return item;
}

// The runsheets tab of hub 7 over a fixed summary and pages that follow the branch's page.
class BranchRunsheetsTabTest : public BranchScreenTest {
protected:
    // Both have 2 shipments remaining but by different ways: the first from 10 - 6 - 2, the second
    // from its unreceived count, since 10 - 6 - 4 leaves nothing.
    QList<BranchRunsheetItem> items{runsheetOf(1, RunsheetStatus::accountingReview, 10, 6, 2),
                                    runsheetOf(2, RunsheetStatus::active, 10, 6, 4, 2)};
    // Reported apart from the items, so a test can claim 60 runsheets, and with them three pages,
    // while two cards are returned.
    qint64 total = 2;
    std::shared_ptr<QList<qint64>> pagesAsked = std::make_shared<QList<qint64>>();

    void SetUp() override {
        BranchScreenTest::SetUp();
        // The routes are the places the tab's buttons lead to. It has to be in place before open()
        // shows the tab, as the tests read the location from it.
        router = std::make_shared<AppRouter>(
            RouterConfig{.routes = blankRoutes({"/branches", "/warehouse/runsheets/create", "/warehouse/runsheets/:id",
                                                "/warehouse/courier-returns", "/"})});
    }
    BranchRunsheetsTab& open(QSize size = {900, 1000}) {
        signInAs(
            branchUser(UserRole::admin),
            {branchRunsheetSummaryProvider.overrideWith([](Ref&, const qint64&) -> QCoro::Task<BranchRunsheetSummary> {
                 // The stages add up to the total: 1 + 2 + 5 + 1 = 9.
                 co_return BranchRunsheetSummary{
                     .total = 9, .created = 1, .active = 2, .returnsReceiving = 5, .closed = 1};
             }),
             branchRunsheetListProvider.overrideWith(
                 [this](Ref& ref, const qint64& hub) -> QCoro::Task<BranchPageResult<BranchRunsheetItem>> {
                     // Watching, rather than reading, makes a new page run this provider again.
                     // The filter below is watched for the same effect; its value is dropped, so
                     // the same items come back whichever chip is chosen.
                     const qint64 page = ref.watch(branchRunsheetPageProvider(hub));
                     (void)ref.watch(branchRunsheetFilterProvider(hub));
                     pagesAsked->append(page);
                     // The 20 is the page size, against which total decides how many pages there
                     // are.
                     co_return BranchPageResult<BranchRunsheetItem>{items, total, page, 20};
                 })});
        auto& tab = show(new BranchRunsheetsTab(Hub::fromJson(hubRow(7))), size);
        // Waits for the card itself rather than for the read, so the lookups that follow find
        // built widgets. It needs an item with id 1, so an empty list cannot be opened this way.
        EXPECT_TRUE(waitUntil([&] { return page_->findChild<QWidget*>(u"branch-runsheet-card-1"_s) != nullptr; }));
        return tab;
    }
    QString chip(const char* key) { return findByKey<AppButton>(page_.get(), QString::fromLatin1(key))->text(); }
    QWidget* card(qint64 id) { return shownByKey(page_.get(), u"branch-runsheet-card-%1"_s.arg(id)); }
};

}  // namespace

TEST(BranchRunsheetTexts, TheRemainingCountAndTheCreationTimeInEachLanguage) {
    // A created runsheet has all 12 remaining, whatever its delivered and returned counts. An
    // active one with 10 - 6 - 4 = 0 still has 2 when 2 are unreceived. A closed one ignores its 9
    // unreceived and gives 10 - 3 - 2 = 5. For 5 - 5 - 3 the result stops at 0 instead of going to
    // -3.
    const struct {
        BranchRunsheetItem runsheet;
        qint64 remaining;
    } cases[] = {
        {runsheetOf(1, RunsheetStatus::created, 12, 3, 2), 12},
        {runsheetOf(2, RunsheetStatus::active, 10, 6, 4, 2), 2},
        {runsheetOf(3, RunsheetStatus::active, 10, 6, 4, 0), 0},
        {runsheetOf(4, RunsheetStatus::closed, 10, 3, 2, 9), 5},
        {runsheetOf(5, RunsheetStatus::returnsReceiving, 5, 5, 3, 0), 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.runsheet.id);
        EXPECT_EQ(branchRunsheetRemaining(c.runsheet), c.remaining);
    }
    const QDateTime afternoon(QDate(2026, 3, 4), QTime(14, 5));
    // Half past midnight tests the twelve-hour clock, where the hour must read 12 and not 00.
    const QDateTime morning(QDate(2026, 3, 4), QTime(0, 30));
    {
        // The block ends the Arabic setting before the English one starts. The day-half marks are
        // taken from QLocale, so the expected text follows the Qt in use.
        ScopedLanguage arabic(u"ar"_s);
        EXPECT_EQ(branchRunsheetCreatedText(afternoon), u"2026/03/04 - 02:05 "_s + QLocale(QLocale::Arabic).pmText());
        EXPECT_EQ(branchRunsheetCreatedText(morning), u"2026/03/04 - 12:30 "_s + QLocale(QLocale::Arabic).amText());
    }
    ScopedLanguage english(u"en"_s);
    EXPECT_EQ(branchRunsheetCreatedText(afternoon), u"2026/03/04 - 02:05 PM"_s);
    EXPECT_EQ(branchRunsheetCreatedText(morning), u"2026/03/04 - 12:30 AM"_s);
}

TEST_F(BranchRunsheetsTabTest, CardsAreCompactBelowSixHundredAndTwoToARowAboveTwelveHundred) {
    // The two limits fall on different sides: 600 is already the full form, while 1200 still
    // stacks the cards and it takes 1201 to pair them.
    const struct {
        int width;
        bool compact;
        bool sideBySide;
    } cases[] = {{599, true, false}, {600, false, false}, {1200, false, false}, {1201, false, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.width);
        open({c.width, 1200});
        QWidget* first = card(1);
        QWidget* second = card(2);
        EXPECT_EQ(findByKey<ThemedText>(first, u"branch-runsheet-total-label"_s)->text(),
                  c.compact ? u"الإجمالي"_s : u"إجمالي الشحنات"_s);
        EXPECT_EQ(findByKey<AppButton>(first, u"branch-runsheet-returns"_s)->text(),
                  c.compact ? u"المرتجعات"_s : u"استلام المرتجعات"_s);
        // Cards in the same row share their top edge.
        EXPECT_EQ(first->y() == second->y(), c.sideBySide);
    }
}

TEST_F(BranchRunsheetsTabTest, ACardShowsItsStageCountsAndActionsAndOpensItsPages) {
    // Set before open(), because the list provider copies the items when it runs.
    items[1].isCourierActive = false;
    open();
    QWidget* review = card(1);
    EXPECT_EQ(findByKey<AppStatusChip>(review, u"branch-runsheet-stage"_s)->label(), u"مستني الحسابات"_s);
    EXPECT_EQ(findByKey<ThemedText>(review, u"branch-runsheet-remaining"_s)->text(), u"2"_s);
    EXPECT_EQ(findByKey<ThemedText>(review, u"branch-runsheet-prepared"_s)->text(), u"جهزه: Nour"_s);
    EXPECT_EQ(review->findChild<QWidget*>(u"branch-runsheet-inactive"_s), nullptr);
    QWidget* active = card(2);
    EXPECT_EQ(findByKey<AppStatusChip>(active, u"branch-runsheet-stage"_s)->label(), u"مع المندوب"_s);
    // This comes from the 2 unreceived shipments; delivered and returned already account for all
    // 10.
    EXPECT_EQ(findByKey<ThemedText>(active, u"branch-runsheet-remaining"_s)->text(), u"2"_s);
    EXPECT_EQ(active->findChild<QWidget*>(u"branch-runsheet-returns"_s), nullptr) << "no returns are awaited";
    EXPECT_NE(active->findChild<QWidget*>(u"branch-runsheet-inactive"_s), nullptr);

    // The tab stays shown while the router's location changes, so the cards found above can still
    // be clicked after each move.
    click(review, u"branch-runsheet-returns"_s);
    EXPECT_EQ(router->currentLocation(), u"/warehouse/courier-returns"_s);
    click(active, u"branch-runsheet-details"_s);
    EXPECT_EQ(router->currentLocation(), u"/warehouse/runsheets/2"_s);
    click(page_.get(), u"branch_create_runsheet_btn"_s);
    // The hub travels in the query, so the creation page can start with this branch.
    EXPECT_EQ(router->currentLocation(), u"/warehouse/runsheets/create?hub_id=7"_s);
}

TEST_F(BranchRunsheetsTabTest, TheChipsCountTheStagesAndAnyChipGoesBackToTheFirstPage) {
    // At 20 to a page this makes three pages, enough to press next twice.
    total = 60;
    open();
    EXPECT_EQ(chip("branch-runsheets-chip-all"), u"الكل (9)"_s);
    EXPECT_EQ(chip("branch-runsheets-chip-returns_receiving"), u"مستني المرتجعات (5)"_s);
    auto* pager = shownByKey<AppPager>(page_.get(), u"branch-runsheets-pager"_s);
    click(pager->nextButton());
    // The pager is looked up again instead of reusing the pointer, since the page change runs the
    // list again and may replace the widget.
    click(shownByKey<AppPager>(page_.get(), u"branch-runsheets-pager"_s)->nextButton());
    ASSERT_TRUE(waitUntil([&] { return pagesAsked->last() == 3; }));
    // This chip is already the chosen one, so the filter does not change; the return from page 3
    // to page 1 has to come from the press itself.
    click(page_.get(), u"branch-runsheets-chip-all"_s);
    ASSERT_TRUE(waitUntil([&] { return pagesAsked->last() == 1; }));
    EXPECT_TRUE(findByKey<AppButton>(page_.get(), u"branch-runsheets-chip-all"_s)->isChecked())
        << "the chosen chip stays chosen";
    EXPECT_EQ(root().read(branchRunsheetFilterProvider(7)), BranchRunsheetFilter::all);

    // Exactly 20 runsheets fill one page, so there is no next one. The list must be invalidated by
    // hand for the new total to be seen.
    total = 20;
    root().invalidate(branchRunsheetListProvider(7));
    ASSERT_TRUE(waitUntil([&] { return pagesAsked->size() >= 4; }));
    // The lookup is repeated on each try, so a pager rebuilt by the reload is the one examined.
    ASSERT_TRUE(waitUntil(
        [&] { return !shownByKey<AppPager>(page_.get(), u"branch-runsheets-pager"_s)->nextButton()->isEnabled(); }));
}

TEST_F(BranchRunsheetsTabTest, AnEmptyListSaysSoForItsFilter) {
    items.clear();
    total = 0;
    // The overrides are given here instead of through open(), which would wait for a first card
    // that an empty list does not have.
    signInAs(branchUser(UserRole::admin),
             {branchRunsheetSummaryProvider.overrideWith(
                  [](Ref&, const qint64&) -> QCoro::Task<BranchRunsheetSummary> { co_return BranchRunsheetSummary{}; }),
              branchRunsheetListProvider.overrideWith(
                  [](Ref&, const qint64&) -> QCoro::Task<BranchPageResult<BranchRunsheetItem>> {
                      co_return BranchPageResult<BranchRunsheetItem>::empty();
                  })});
    // Chosen before the tab is shown, so the empty text is the one for closed runsheets from the
    // start.
    root().read(branchRunsheetFilterProvider(7).notifier()).set(BranchRunsheetFilter::closed);
    show(new BranchRunsheetsTab(Hub::fromJson(hubRow(7))));
    EXPECT_EQ(emptyTitle(shownByKey(findByKey(page_.get(), u"branch-runsheets-list"_s), u"async_empty"_s)),
              u"مفيش شيتات اتقفلت في الفرع ده."_s);
}

TEST_F(BranchRunsheetsTabTest, GalleryImages) {
    galleryOf(u"branch_runsheets_wide"_s, [&]() -> QWidget* { return &open({1280, 1000}); });
    galleryOf(u"branch_runsheets_narrow"_s, [&]() -> QWidget* { return &open({560, 1400}); });
}
