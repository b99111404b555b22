/*
 * Tests the warehouse tab of hub 7 together with its texts and the rule on who may receive from
 * merchants. Provider overrides stand in for the backend: they read the fixture's rows, total and
 * failure flag when they are called, so a test sets these before opening or refreshing the tab.
 * Each list query is logged, and the log shows what a click or a typed character asked for.
 * Navigation is read from a router with blank routes, and printing goes to a fake platform. Layout
 * tests open the tab again at another width within the same test.
 */
#include "core/network/laravel/backend_api_exception.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/buttons/app_icon_button.h"
#include "core/widgets/dialogs/snackbar_toast.h"
#include "core/widgets/page_frame/full_screen_page.h"
#include "core/widgets/print/print_preview_scaffold.h"
#include "core/widgets/text/themed_text.h"
#include "features/branches/branch_screen_fixture.h"
#include "features/branches/presentation/providers/branch_warehouse_permissions.h"
#include "features/branches/presentation/warehouse/branch_warehouse_tab.h"
#include "features/branches/presentation/warehouse/branch_warehouse_texts.h"
#include "support/fake_printing.h"
#include "support/rendered_pdf.h"
#include "support/scoped_fake_platform.h"

#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMenu>

using namespace tarvo;
using namespace std::chrono_literals;

namespace {

// A fully filled row in which only the id and the runsheet vary. The tracking number follows from
// the id, so s2 becomes TRV-S2, and that is what the clipboard and label tests look for.
BranchWarehouseShipmentItem warehouseRow(const QString& id, std::optional<qint64> runsheet = std::nullopt) {
    BranchWarehouseShipmentItem row;
    row.id = id;
    row.trackingNumber = u"TRV-"_s + id.toUpper();
    row.customerName = u"Mona Adel"_s;
    row.customerPhone = u"0100 555"_s;
    row.customerAddress = u"12 Nile St"_s;
    row.city = u"Giza"_s;
    row.amountToCollect = 250;
    row.status = ShipmentStatus::inWarehouse;
    row.runsheetId = runsheet;
    row.createdAt = QDateTime(QDate(2026, 3, 4), QTime(9, 5));
    row.storeName = u"Nile Shop"_s;
    return row;
}

// The warehouse tab of hub 7 over fixed counters and pages; every query asked for is logged.
class BranchWarehouseTabTest : public BranchScreenTest {
protected:
    // Queries in the order they were asked for, so the last entry is the newest one.
    std::shared_ptr<QList<BranchWarehouseQuery>> asked = std::make_shared<QList<BranchWarehouseQuery>>();
    // The first id contains a slash to test how paths are encoded, and it alone has a runsheet;
    // the second is the plain row that most tests use.
    QList<BranchWarehouseShipmentItem> rows{warehouseRow(u"a/b"_s, 12), warehouseRow(u"s2"_s)};
    // Independent of the number of rows, so a test can have three pages without building 41
    // shipments.
    qint64 total = 2;
    bool summaryFails = false;

    void SetUp() override {
        BranchScreenTest::SetUp();
        // The routes lead to blank pages: the tests need the location a click goes to, not the
        // screen behind it.
        router = std::make_shared<AppRouter>(RouterConfig{
            .routes =
                blankRoutes({"/branches", "/branches/:id/:tab", "/shipments/:id", "/warehouse/runsheets/:id", "/"})});
    }

    // Shows a new tab of the given size for the given user and returns once a list query has been
    // logged. Access to the branch is authorized both in the provider and in the tab, so
    // differences between users come from their roles.
    BranchWarehouseTab& open(QSize size = {1100, 900}, UserProfile profile = branchUser(UserRole::admin)) {
        signInAs(profile, {branchAccessDecisionProvider.overrideWith(
                               [](Ref&, const std::optional<qint64>&) -> QCoro::Task<BranchAccessDecision> {
                                   co_return BranchAccessDecision{.status = BranchAccessStatus::authorized};
                               }),
                           branchWarehouseSummaryProvider.overrideWith(
                               [this](Ref&, const qint64&) -> QCoro::Task<BranchWarehouseSummary> {
                                   // Looked at when the summary is loaded, so the flag has to be
                                   // set before the tab is opened.
                                   if (summaryFails) throw BackendApiException::timeout();
                                   // Six different counters, which lets a test tell by the number
                                   // alone whether a value landed in the right place.
                                   co_return BranchWarehouseSummary{9, 4, 3, 2, 5, 1};
                               }),
                           branchWarehouseShipmentsProvider.overrideWith(
                               [this](Ref&, const BranchWarehouseQuery& query)
                                   -> QCoro::Task<BranchPageResult<BranchWarehouseShipmentItem>> {
                                   asked->append(query);
                                   // Echoes the page that was asked for, even past the end, as the
                                   // test of a shrunken total needs; the page size is 20.
                                   co_return BranchPageResult<BranchWarehouseShipmentItem>{rows, total, query.page, 20};
                               })});
        auto& tab = show(new BranchWarehouseTab(Hub::fromJson(hubRow(7)),
                                                BranchAccessDecision{.status = BranchAccessStatus::authorized}),
                         size);
        EXPECT_TRUE(waitUntil([&] { return !asked->isEmpty(); }));
        return tab;
    }
    // Looked up anew at each call instead of being kept, as the pager may be rebuilt when a page
    // loads.
    QWidget* pager() { return shownByKey(page_.get(), u"branch-warehouse-pager"_s); }
    QString pagerText() { return findByKey<ThemedText>(pager(), u"branch-warehouse-pager-text"_s)->text(); }
    // Opens the menu by its button and waits until it hangs below the row. The search stays inside
    // the row, so the menu of another row is not picked up.
    QMenu* openRowMenu(const QString& id) {
        QWidget* row = shownByKey(page_.get(), u"branch-warehouse-row-"_s + id);
        click(row, u"branch-warehouse-row-menu"_s);
        QMenu* menu = nullptr;
        EXPECT_TRUE(waitUntil([&] { return (menu = row->findChild<QMenu*>(u"branch-warehouse-menu"_s)); }));
        return menu;
    }
    // Compares object names and not captions, so a change of wording does not touch the tests of
    // which entries are offered.
    static QStringList entries(QMenu* menu) {
        QStringList names;
        for (QAction* action : menu->actions()) names << action->objectName();
        return names;
    }
};

}  // namespace

// Pages are the total divided by 20, rounded up, and held between 1 and 9999: 41 gives 3, 0 still
// gives 1, and 1000000 would give 50000 but gives 9999. The page itself is not held back, so page
// 5 of 3 is printed as it is.
TEST(BranchWarehouseTexts, ThePagerHoldsItsPagesBetweenOneAnd9999AndOnlyTheAmountLineHasAnEnglishForm) {
    const struct {
        qint64 total;
        qint64 page;
        qint64 pages;
        QString text;
    } cases[] = {
        {0, 1, 1, u"إجمالي الشحنات: 0 (صفحة 1 من 1)"_s},
        {20, 1, 1, u"إجمالي الشحنات: 20 (صفحة 1 من 1)"_s},
        {41, 3, 3, u"إجمالي الشحنات: 41 (صفحة 3 من 3)"_s},
        {41, 5, 3, u"إجمالي الشحنات: 41 (صفحة 5 من 3)"_s},
        {1'000'000, 2, 9999, u"إجمالي الشحنات: 1000000 (صفحة 2 من 9999)"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.total);
        EXPECT_EQ(warehousePageCount(c.total), c.pages);
        EXPECT_EQ(warehousePagerText(c.total, c.page), c.text);
    }
    {
        // The block ends the Arabic scope before the English one begins, so the two language
        // settings do not overlap.
        ScopedLanguage arabic(u"ar"_s);
        EXPECT_EQ(warehouseAmountLine(u"250"_s), u"المبلغ: 250"_s);
    }
    ScopedLanguage english(u"en"_s);
    EXPECT_EQ(warehouseAmountLine(u"250"_s), u"Amount: 250"_s);
}

// Head office may receive even where the branch decision is a refusal, while a hub manager needs
// the branch to be authorized. Operation staff fall on either side by their scope, company or
// branch, and customer service may not receive even with access.
TEST(BranchWarehousePermissions, OnlyHeadOfficeOrTheBranchsOwnManagersReceiveFromMerchants) {
    const BranchAccessDecision authorized{.status = BranchAccessStatus::authorized};
    const BranchAccessDecision denied{.status = BranchAccessStatus::accessDenied};
    const struct {
        const char* name;
        std::optional<UserProfile> profile;
        BranchAccessDecision decision;
        bool may;
    } cases[] = {
        {"nobody signed in", std::nullopt, authorized, false},
        {"administrator, even where denied", branchUser(UserRole::admin), denied, true},
        {"company-wide operation", branchUser(UserRole::operation, u"co1"_s, u"company"_s), denied, true},
        {"hub manager of the branch", branchUser(UserRole::hubManager), authorized, true},
        {"hub manager elsewhere", branchUser(UserRole::hubManager), denied, false},
        {"branch operation", branchUser(UserRole::operation, u"co1"_s, u"branch"_s), authorized, true},
        {"customer service", branchUser(UserRole::customerService), authorized, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(canReceiveFromMerchant(c.profile, c.decision), c.may);
    }
}

TEST_F(BranchWarehouseTabTest, TheTableStandsFromElevenHundredAndTheOneLinePagerFromSixHundred) {
    const struct {
        int width;
        bool table;
        bool oneLine;
    } cases[] = {{1100, true, true}, {1099, false, true}, {600, false, true}, {599, false, false}};
    // The widths stand in pairs on either side of a limit: 1100 and 1099 for table or cards, 600
    // and 599 for the pager in one line or two.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.width);
        BranchWarehouseTab& tab = open({c.width, 900});
        EXPECT_EQ(tab.showsTable(), c.table);
        EXPECT_EQ(page_->findChild<QWidget*>(u"branch-warehouse-table-header"_s) != nullptr, c.table);
        EXPECT_EQ(page_->findChild<QWidget*>(u"branch-warehouse-card-s2"_s) != nullptr, !c.table);
        QWidget* text = findByKey(pager(), u"branch-warehouse-pager-text"_s);
        QWidget* next = findByKey(pager(), u"branch-warehouse-next"_s);
        // In two lines the text ends above the top of the next button; in one line the two overlap
        // in height.
        EXPECT_EQ(text->geometry().bottom() < next->geometry().top(), !c.oneLine);
    }
}

TEST_F(BranchWarehouseTabTest, TheSearchQueuesAndPagerFormNewQueriesAndAPagePastTheEndStays) {
    // Gives three pages of 20, enough for a first, a middle and a last page.
    total = 41;
    BranchWarehouseTab& tab = open();
    EXPECT_EQ(pagerText(), u"إجمالي الشحنات: 41 (صفحة 1 من 3)"_s);
    const struct {
        const char* step;
        // Finds its widget when the step runs, so it works on the pager as the step before left
        // it.
        std::function<void()> act;
        BranchWarehouseQueue queue;
        QString search;
        int page;
        bool previous;
        bool next;
    } steps[] = {
        {"next", [&] { click(pager(), u"branch-warehouse-next"_s); }, BranchWarehouseQueue::all, {}, 2, true, true},
        {"next again",
         [&] { click(pager(), u"branch-warehouse-next"_s); },
         BranchWarehouseQueue::all,
         {},
         3,
         true,
         false},
        {"the chosen queue keeps the page",
         [&] { click(page_.get(), u"branch-warehouse-queue-0"_s); },
         BranchWarehouseQueue::all,
         {},
         3,
         true,
         false},
        {"another queue",
         [&] { click(page_.get(), u"branch-warehouse-queue-3"_s); },
         BranchWarehouseQueue::returns,
         {},
         1,
         false,
         true},
        {"next on returns",
         [&] { click(pager(), u"branch-warehouse-next"_s); },
         BranchWarehouseQueue::returns,
         {},
         2,
         true,
         true},
        {"one character", [&] { typeText(tab.searchField(), u"m"_s); }, BranchWarehouseQueue::returns, u"m"_s, 1, false,
         true},
        {"blanks trimmed", [&] { typeText(tab.searchField(), u" "_s); }, BranchWarehouseQueue::returns, u"m"_s, 1,
         false, true},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.step);
        step.act();
        // Waits for page and queue alone; the comparison that follows covers the whole query with
        // hub, search text and page size. A step that changes nothing, such as pressing the chosen
        // queue, passes the wait at once.
        ASSERT_TRUE(waitUntil([&] { return asked->last().page == step.page && asked->last().queue == step.queue; }));
        EXPECT_EQ(asked->last(), (BranchWarehouseQuery{7, step.queue, step.search, step.page, 20}));
        EXPECT_EQ(tab.currentQuery(), asked->last());
        // Previous is off on page 1 and next is off on page 3 of 3. Another queue or search text
        // goes back to page 1, while a blank typed after m leaves the query as it was.
        EXPECT_EQ(findByKey(pager(), u"branch-warehouse-previous"_s)->isEnabled(), step.previous);
        EXPECT_EQ(findByKey(pager(), u"branch-warehouse-next"_s)->isEnabled(), step.next);
        EXPECT_TRUE(
            findByKey<AppButton>(page_.get(), u"branch-warehouse-queue-%1"_s.arg(int(step.queue)))->isChecked());
    }

    // The total shrank after a refresh: the page stays as asked and only previous is offered.
    click(pager(), u"branch-warehouse-next"_s);
    ASSERT_TRUE(waitUntil([&] { return asked->last().page == 2; }));
    // Ten shipments make one page, yet the tab stays on page 2 and says 2 of 1; previous is the
    // way back.
    total = 10;
    click(page_.get(), u"branch-warehouse-refresh"_s);
    ASSERT_TRUE(waitUntil([&] { return pagerText() == u"إجمالي الشحنات: 10 (صفحة 2 من 1)"_s; }));
    EXPECT_TRUE(findByKey(pager(), u"branch-warehouse-previous"_s)->isEnabled());
    EXPECT_FALSE(findByKey(pager(), u"branch-warehouse-next"_s)->isEnabled());
}

TEST_F(BranchWarehouseTabTest, TheRowMenuOpensDetailsAndRunsheetsByEncodedPathsAndOffersARunsheetOnlyWhenThereIsOne) {
    open();
    QMenu* withRunsheet = openRowMenu(u"a/b"_s);
    EXPECT_EQ(entries(withRunsheet), (QStringList{u"view"_s, u"print"_s, u"runsheet"_s}));
    EXPECT_EQ(withRunsheet->actions().last()->text(), u"شيت #12"_s);
    // The action is triggered directly, as a choice in the open menu would do.
    withRunsheet->findChild<QAction*>(u"view"_s)->trigger();
    // Without encoding, the slash would split the id into two segments and the path would no
    // longer fit the route for a shipment.
    EXPECT_EQ(router->currentLocation(), u"/shipments/a%2Fb"_s) << "the id is one path segment";
    // The menu is opened again, because the choice before has already been used up.
    openRowMenu(u"a/b"_s)->findChild<QAction*>(u"runsheet"_s)->trigger();
    EXPECT_EQ(router->currentLocation(), u"/warehouse/runsheets/12"_s);
    EXPECT_EQ(entries(openRowMenu(u"s2"_s)), (QStringList{u"view"_s, u"print"_s}));
    QWidget* plain = findByKey(page_.get(), u"branch-warehouse-row-s2"_s);
    EXPECT_EQ(plain->findChild<QWidget*>(u"branch-warehouse-runsheet"_s), nullptr);
}

TEST_F(BranchWarehouseTabTest, TheCourierShowsByNameInTheTableButOnlyWithAnIdInTheCard) {
    // Two halves of the rule: n1 has a courier's name but no id, n2 an id but no name.
    BranchWarehouseShipmentItem named = warehouseRow(u"n1"_s);
    named.courierName = u"Karim"_s;
    named.courierId = u""_s;
    BranchWarehouseShipmentItem assigned = warehouseRow(u"n2"_s);
    assigned.courierId = u"c7"_s;
    rows = {named, assigned};
    open({1100, 900});
    EXPECT_EQ(
        findByKey<ThemedText>(shownByKey(page_.get(), u"branch-warehouse-row-n1"_s), u"branch-warehouse-courier"_s)
            ->text(),
        u"Karim"_s);
    // Without a name the table falls back to a general text saying that a courier has the
    // shipment.
    EXPECT_EQ(
        findByKey<ThemedText>(shownByKey(page_.get(), u"branch-warehouse-row-n2"_s), u"branch-warehouse-courier"_s)
            ->text(),
        u"عليها مندوب"_s);
    // At 800 the same rows come as cards, where the id decides: n1 loses its courier line although
    // the name is known, and n2 keeps the general text.
    open({800, 900});
    QWidget* card = shownByKey(page_.get(), u"branch-warehouse-card-n1"_s);
    EXPECT_EQ(card->findChild<QWidget*>(u"branch-warehouse-courier"_s), nullptr) << "no courier id, no courier line";
    EXPECT_EQ(
        findByKey<ThemedText>(findByKey(page_.get(), u"branch-warehouse-card-n2"_s), u"branch-warehouse-courier"_s)
            ->text(),
        u"عليها مندوب"_s);
    EXPECT_TRUE(findByKey<ThemedText>(card, u"branch-warehouse-amount"_s)->text().startsWith(u"Amount: "_s))
        << "the one text with an English form, in the fixture's English";
}

// The table row and the card copy the same number but confirm it in different words, so both
// layouts are gone through.
TEST_F(BranchWarehouseTabTest, ACopiedNumberGoesToTheClipboardWithAOneSecondSnackbar) {
    const struct {
        QSize size;
        const char* holder;
        QString text;
    } cases[] = {
        {{1100, 900}, "branch-warehouse-row-s2", u"تم نسخ رقم الشحنة: TRV-S2"_s},
        {{800, 900}, "branch-warehouse-card-s2", u"تم نسخ: TRV-S2"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.holder);
        open(c.size);
        // Emptied for each case, since both copy TRV-S2 and the number left by the first would
        // otherwise satisfy the second.
        QGuiApplication::clipboard()->clear();
        click(shownByKey(page_.get(), QString::fromLatin1(c.holder)), u"branch-warehouse-number"_s);
        EXPECT_EQ(QGuiApplication::clipboard()->text(), u"TRV-S2"_s);
        EXPECT_EQ(lastSnack(), c.text);
        EXPECT_EQ(page_->window()->findChildren<SnackbarToast*>().last()->shownFor(), std::optional(1000ms));
    }
}

TEST_F(BranchWarehouseTabTest, APrintedLabelIsTheRowsShipmentAndGoesToThePrinter) {
    // Set up before the tab opens, so the print job lands in a list the test can read.
    ScopedFakePlatform platform;
    open();
    openRowMenu(u"s2"_s)->findChild<QAction*>(u"print"_s)->trigger();
    PrintPreviewScaffold* scaffold = nullptr;
    ASSERT_TRUE(waitUntil([&] { return (scaffold = page_->window()->findChild<PrintPreviewScaffold*>()); }));
    EXPECT_EQ(findByKey<ThemedText>(scaffold, u"printPreviewTitle"_s)->text(), u"AWB-TRV-S2"_s);
    // Making the PDF takes longer than the usual waits allow for, hence the 20 seconds.
    ASSERT_TRUE(waitUntil([&] { return !scaffold->bytes().isEmpty(); }, 20s));
    // Reads the text of the first page back from the finished PDF, which shows that the label was
    // made from the row that was clicked.
    const QString label = RenderedPdf(scaffold->bytes()).text(0);
    for (const QString& shown : {u"TRV-S2"_s, u"Mona Adel"_s, u"Giza"_s, u"Nile Shop"_s})
        EXPECT_TRUE(label.contains(shown)) << shown.toStdString();
    click(scaffold, u"pdfPrintButton"_s);
    ASSERT_TRUE(waitUntil([&] { return !platform.printing().jobs().isEmpty(); }));
    EXPECT_EQ(platform.printing().jobs().first().jobName, u"AWB-TRV-S2"_s);
    // The printer gets the very bytes of the preview, so what was checked above is also what is
    // printed.
    EXPECT_EQ(platform.printing().jobs().first().pdf, scaffold->bytes());
    page_->window()->findChild<FullScreenPage*>()->close();
    // Deferred deletes are not carried out by ordinary event handling at this level, so they are
    // sent by hand; the check for a snackbar then runs with the preview really gone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(lastSnack().isEmpty()) << "a closed preview is no failure";
}

TEST_F(BranchWarehouseTabTest, TheCountersLinkToTheirTabsAndAFailedSummaryIsARedLineWithoutRetry) {
    // The first and the last counter, 9 and 1, show that the values keep their order across the
    // six places.
    open();
    QWidget* metrics = shownByKey(page_.get(), u"branch-warehouse-metrics"_s);
    EXPECT_EQ(findByKey<ThemedText>(metrics, u"branch-warehouse-metric-1-value"_s)->text(), u"9"_s);
    EXPECT_EQ(findByKey<ThemedText>(metrics, u"branch-warehouse-metric-6-value"_s)->text(), u"1"_s);
    click(metrics, u"branch-warehouse-metric-5-link"_s);
    EXPECT_EQ(router->currentLocation(), u"/branches/7/transfers"_s);
    click(metrics, u"branch-warehouse-metric-6-link"_s);
    EXPECT_EQ(router->currentLocation(), u"/branches/7/runsheets"_s);

    // The flag is read when the summary loads, so the tab is opened a second time to see the
    // failure.
    summaryFails = true;
    open();
    auto* line = shownByKey<ThemedText>(page_.get(), u"branch-warehouse-summary-error"_s);
    EXPECT_TRUE(line->text().startsWith(u"ملخص المخزن ماتحملش: "_s));
    // The opening words alone are 21 characters long, so a greater length than 22 means that a
    // message follows them.
    EXPECT_GT(line->text().size(), 22) << "followed by the friendly message";
    // The search is limited to the summary, since the list area may have a retry button of its
    // own.
    EXPECT_EQ(findByKey(page_.get(), u"branch-warehouse-summary"_s)->findChild<QWidget*>(u"app_error_retry"_s),
              nullptr);
}

TEST_F(BranchWarehouseTabTest, AnEmptyQueueSaysSoAndTheIntakeShowsOnlyToThoseWhoMayReceive) {
    rows = {};
    total = 0;
    open({1100, 900}, branchUser(UserRole::customerService));
    // Looked for inside the list area, so an empty state elsewhere on the page cannot stand in for
    // it.
    EXPECT_EQ(emptyTitle(shownByKey(shownByKey(page_.get(), u"branch-warehouse-area"_s), u"async_empty"_s)),
              u"مفيش شحنات هنا"_s);
    // The button exists for everyone and is merely hidden, so the test asks for visibility and not
    // for presence.
    EXPECT_FALSE(findByKey(page_.get(), u"branch-warehouse-intake"_s)->isVisible());
    open({1100, 900}, branchUser(UserRole::hubManager));
    EXPECT_TRUE(findByKey(page_.get(), u"branch-warehouse-intake"_s)->isVisible());
}

// The two widths lie on either side of both limits: 1280 gives the table with a one-line pager,
// 560 the cards with the pager in two lines.
TEST_F(BranchWarehouseTabTest, GalleryImages) {
    galleryOf(u"branch_warehouse_wide"_s, [&]() -> QWidget* { return &open({1280, 1000}); });
    galleryOf(u"branch_warehouse_narrow"_s, [&]() -> QWidget* { return &open({560, 1200}); });
}
