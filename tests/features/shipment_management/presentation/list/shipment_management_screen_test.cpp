/*
 * Tests the shipment list screen as a whole over a fake backend: its table and card layouts,
 * selection, paging, filters, quick view, scrolling, copying and accessibility. A test queues page
 * answers first, then opens the screen for a role and acts on its widgets, reading the result from
 * the widgets, the table controller's state or the recorded requests. Layout and loading finish
 * over several turns of the event loop, so checks that depend on them wait for a condition first.
 * Tests that open several screens in a loop drop the screen before its scope.
 */
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/data_table/premium_data_table.h"
#include "core/widgets/page_frame/app_action_cluster.h"
#include "core/widgets/placeholders/async_value_view.h"
#include "core/widgets/text/clamped_text.h"
#include "core/widgets/text/themed_text.h"
#include "features/shipment_management/presentation/list/shipment_filters_panel.h"
#include "features/shipment_management/presentation/list/shipment_management_fixture.h"
#include "features/shipment_management/presentation/list/shipment_pagination_footer.h"
#include "features/shipment_management/presentation/list/shipment_quick_view_panel.h"
#include "features/shipment_management/presentation/list/shipments_surface.h"
#include "framework/state/consumer.h"
#include "framework/view/lazy_list.h"
#include "support/gallery.h"
#include "support/json_assertions.h"
#include "support/scoped_language.h"

#include <QtCore/QScopeGuard>
#include <QtGui/QAccessible>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QTableView>

using namespace tarvo;

TEST_F(ShipmentManagementTest, AWideListShowsTheTableAndANarrowOneCards) {
    pages.reply(shipmentPageReply(u"p1"_s, 3, 3));
    ShipmentManagementScreen& screen = open(UserRole::admin, 1300);
    // The plan is empty until the surface has been laid out with a width, so it is waited for
    // before it is compared.
    ASSERT_TRUE(waitUntil([&] { return screen.surface()->plan().has_value(); }));
    EXPECT_EQ(screen.surface()->plan(), ShipmentTablePlan::full());
    EXPECT_EQ(screen.surface()->table()->tableView()->model()->rowCount(), 3);
    EXPECT_TRUE(unnamedControls(&screen).isEmpty()) << unnamedControls(&screen).join(u", "_s).toStdString();
    // The row's three buttons and its menu all fit in their cell.
    QTableView* view = screen.surface()->table()->tableView();
    // The actions stand in the last column, found by count so that it holds whichever columns the
    // plan has.
    const QModelIndex actions = view->model()->index(0, view->model()->columnCount() - 1);
    ASSERT_NE(view->indexWidget(actions), nullptr);
    // The cell must be at least as wide as its widget asks for, or the last controls in it would
    // be cut off.
    EXPECT_GE(view->visualRect(actions).width(), view->indexWidget(actions)->sizeHint().width());

    screen.resize(700, 1600);
    ASSERT_TRUE(waitUntil([&] { return screen.surface()->showsCards(); }));
    int cards = 0;  // the cards stand on a lazy list: each is made as it comes into view
    // Cards are counted by walking the lazy list row by row, because a plain child search would
    // find only those made so far.
    forEachRow(findByKey<LazyList>(screen.surface(), u"shipments-cards"_s),
               [&](QWidget* row, int) { cards += int(row->findChildren<QWidget*>(u"shipment-card"_s).size()); });
    EXPECT_EQ(cards, 3);
}

// Counts the shipment cards put into any widget while it lives.
struct CardsBuilt : QObject {
    int count = 0;
    // A filter on the application sees the events of every widget, so no card can be built
    // unnoticed wherever it is put.
    CardsBuilt() { QCoreApplication::instance()->installEventFilter(this); }
    ~CardsBuilt() override { QCoreApplication::instance()->removeEventFilter(this); }
    bool eventFilter(QObject* watched, QEvent* event) override {
        // The class is the one the child has when the event arrives, so a card is counted when it
        // is put into a parent after its construction. Being moved to another parent would count
        // it again.
        if (event->type() == QEvent::ChildAdded &&
            static_cast<QChildEvent*>(event)->child()->inherits("tarvo::ShipmentCard"))
            ++count;
        // Only watches: the base filter returns false, and the event goes on to its receiver.
        return QObject::eventFilter(watched, event);
    }
};

// A rebuild while the first rows are not laid out yet (the settlement states answering, a selection) waits
// for the width the page gives, instead of taking the default size of a new widget and building a card a row.
TEST_F(ShipmentManagementTest, TheFirstPageOfAWideWindowGoesStraightToTheTable) {
    pages.reply(shipmentPageReply(u"p1"_s, 30, 30));
    // Uses signIn and showScreen instead of open, because the counter and the listener below have
    // to be in place before the first page arrives.
    signIn(UserRole::admin);
    CardsBuilt cards;
    ShipmentManagementScreen& screen = showScreen(1300);
    // A local of the test, so it stops listening before TearDown ends the scope it listens to.
    Consumer rebuildAtOnce(scope_->container());
    rebuildAtOnce.listen(shipmentTableControllerProvider, [&](const ShipmentTableState& previous,
                                                             const ShipmentTableState& next) {
        // True only on the step from no page to a page. Selecting all rows there forces a rebuild
        // inside the notification, before the surface has been laid out for them.
        if (!previous.page && next.page) screen.toggleAllVisible();
    });
    ASSERT_TRUE(settled());
    // Thirty selected rows prove that the listener ran; without this the zero cards below could
    // mean that no early rebuild took place.
    EXPECT_EQ(screen.selectedIds().size(), 30);
    EXPECT_EQ(screen.surface()->plan(), ShipmentTablePlan::full());
    // The rows were built for the width the surface really has, not for one it had on the way.
    EXPECT_EQ(screen.surface()->laidOutWidth(), screen.surface()->width());
    EXPECT_EQ(cards.count, 0);
}

TEST_F(ShipmentManagementTest, AFailedFirstLoadOffersARetryAndOpeningThePageAgainReadsAgain) {
    // One answer for each read in turn: the first opening fails, the second opening fails, the
    // retry succeeds.
    pages.reply(500, R"({"message":"down"})").reply(500, R"({"message":"down"})").reply(shipmentPageReply(u"p1"_s, 2, 2));
    signIn(UserRole::admin);
    // Looks the frame up through screen_ on each call, because showScreen replaces the screen and
    // a kept pointer would refer to the old one.
    const auto showing = [&] { return findByKey<AsyncValueFrame>(screen_.get(), u"shipments-body"_s)->showing(); };
    showScreen();
    ASSERT_TRUE(waitUntil([&] { return showing() == AsyncValueFrame::Showing::error; }));
    EXPECT_TRUE(findByKey<ClampedText>(screen_.get(), u"app_error_message"_s)->text().startsWith(u"Error: "_s));
    EXPECT_TRUE(findByKey(screen_.get(), u"app_error_retry"_s)->isVisible());

    // Left and opened again: the failed first page is read again, not shown from before.
    showScreen();
    // The second read is waited for first; otherwise an error kept from the first load could
    // satisfy the next wait.
    ASSERT_TRUE(waitUntil([&] { return pageRequests().size() == 2 && !table().isLoading; }));
    ASSERT_TRUE(waitUntil([&] { return showing() == AsyncValueFrame::Showing::error; }));

    click(screen_.get(), u"app_error_retry"_s);
    ASSERT_TRUE(settled());
    EXPECT_EQ(showing(), AsyncValueFrame::Showing::data);
    // Two openings and one retry make three reads, so nothing was read twice on the way.
    EXPECT_EQ(pageRequests().size(), 3);
    EXPECT_EQ(screen_->surface()->table()->tableView()->model()->rowCount(), 2);
}

TEST_F(ShipmentManagementTest, WaybillNumbersAreNeverCutWhileTheTableHasRoom) {
    Json rows = Json::array();
    for (int row = 0; row < 3; ++row)
        rows.push_back(shipmentRow(u"s%1"_s.arg(row), R"({"tracking_number":"ACM400001234567890"})"));
    // The answer is built by hand because shipmentPageReply sets only the amount, and this test
    // needs a long tracking number in each row.
    pages.reply(200, jsonBytes(Json{{"data", rows}, {"meta", {{"total", 3}, {"has_more", false}}}}));
    ShipmentManagementScreen& screen = open(UserRole::admin, 1300);
    ASSERT_TRUE(waitUntil([&] { return screen.surface()->plan() == ShipmentTablePlan::full(); }));
    QTableView* view = screen.surface()->table()->tableView();
    const int waybill = 1;  // after the checkbox column
    // Makes sure the column is the one with the waybill number before its width is judged.
    ASSERT_EQ(view->model()->data(view->model()->index(0, waybill)).toString(), u"ACM400001234567890"_s);
    // QTableView declares sizeHintForColumn protected while QAbstractItemView has it public, hence
    // the cast; the call is virtual, so the table's own measure still answers.
    EXPECT_GE(view->columnWidth(waybill), static_cast<QAbstractItemView*>(view)->sizeHintForColumn(waybill));
}

TEST_F(ShipmentManagementTest, AnEmptyTableTellsAFirstRunFromNoMatches) {
    // The first steps, create and upload, show only when no filter is set and the role is admin or
    // merchant. A hub manager sees the empty table without them, and so does an admin whose filter
    // matches nothing.
    const struct {
        UserRole role;
        bool filtered;
        bool firstSteps;
    } cases[] = {{UserRole::admin, false, true},
                 {UserRole::merchant, false, true},
                 {UserRole::hubManager, false, false},
                 {UserRole::admin, true, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.role));
        pages.reply(shipmentPageReply(u"none"_s, 0, 0));
        ShipmentQuery query;
        if (c.filtered) query.city = u"Giza"_s;
        // An unfiltered case passes no query at all rather than a default one, as when the page is
        // opened without a link.
        ShipmentManagementScreen& screen = open(c.role, 1300, c.filtered ? std::optional(query) : std::nullopt);
        ASSERT_TRUE(waitUntil([&] { return screen.surface()->showsEmpty(); }));
        EXPECT_EQ(screen.surface()->findChild<QWidget*>(u"shipments-empty-create"_s) != nullptr, c.firstSteps);
        EXPECT_EQ(screen.surface()->findChild<QWidget*>(u"shipments-empty-upload"_s) != nullptr, c.firstSteps);
        screen_.reset();
        scope_.reset();
    }
}

TEST_F(ShipmentManagementTest, SelectionCountsPageRowsAndAnotherPageEmptiesIt) {
    // Two pages of one list of five: three rows with more to come, then the last two.
    pages.reply(shipmentPageReply(u"p1"_s, 3, 5, true)).reply(shipmentPageReply(u"p2"_s, 2, 5));
    ShipmentManagementScreen& screen = open(UserRole::operation);
    screen.toggleAllVisible();
    EXPECT_EQ(screen.selectedIds(), (QStringList{u"p1-0"_s, u"p1-1"_s, u"p1-2"_s}));
    EXPECT_EQ(screen.selectedShipments().size(), 3);
    // Takes the middle shipment out of the selection by toggling it again, which leaves a gap and
    // so a partly selected page for the next step.
    screen.toggleShipmentSelection(screen.selectedShipments()[1]);
    EXPECT_EQ(screen.selectedIds(), (QStringList{u"p1-0"_s, u"p1-2"_s}));
    screen.toggleAllVisible();  // not all selected: selects the rest
    EXPECT_EQ(screen.selectedIds().size(), 3);
    screen.toggleAllVisible();  // all selected: clears the page
    EXPECT_TRUE(screen.selectedIds().isEmpty());

    // Selects the page once more, so that moving to the next page has a selection to empty.
    screen.toggleAllVisible();
    QCoreApplication::processEvents();  // the rebuilt footer shows
    auto* footer = findByKey<ShipmentPaginationFooter>(&screen, u"shipments-footer"_s);
    EXPECT_EQ(findByKey<ThemedText>(footer, u"shipments-footer-range"_s)->text(), u"Showing 1–3 of 5 shipments"_s);
    // On the first page there is nothing to go back to.
    EXPECT_FALSE(footer->previousButton()->isEnabled());
    click(footer->nextButton());
    ASSERT_TRUE(waitUntil([&] { return pageRequests().size() == 2 && !table().isLoading; }));
    // The selection belongs to the page shown: p1's ids must not survive once p2's rows are there,
    // or a bulk action would reach rows out of sight.
    EXPECT_TRUE(screen.selectedIds().isEmpty());
    EXPECT_EQ(table().page->rows.first().id, u"p2-0"_s);
}

TEST_F(ShipmentManagementTest, OnlyRolesThatActOnRowsCanSelectThem) {
    // Merchant and customer service can select rows, finance cannot; the select-page control and
    // the checkbox column have to agree on that.
    for (const auto& [role, selectable] :
         {std::pair{UserRole::merchant, true}, std::pair{UserRole::customerService, true},
          std::pair{UserRole::finance, false}}) {
        SCOPED_TRACE(int(role));
        pages.reply(shipmentPageReply(u"p"_s, 2, 2));
        ShipmentManagementScreen& screen = open(role);
        EXPECT_EQ(findByKey(&screen, u"shipments-select-page"_s)->isVisible(), selectable);
        // The columns can be counted only once the surface has built its table.
        ASSERT_TRUE(waitUntil([&] { return screen.surface()->table() != nullptr; }));
        // The full plan's nine columns, and the checkbox column before them.
        EXPECT_EQ(screen.surface()->table()->tableView()->model()->columnCount(), selectable ? 10 : 9);
        screen_.reset();
        scope_.reset();
    }
}

TEST_F(ShipmentManagementTest, GalleryWideAndNarrowInArabicAndEnglish) {
    // One queued answer serves all four openings, two languages by two widths.
    pages.reply(shipmentPageReply(u"g"_s, 4, 4));
    for (const char* language : {"ar", "en"}) {
        // Set before the screens are opened and held for both widths, so that each image is drawn
        // wholly in one language.
        ScopedLanguage scoped(QString::fromLatin1(language));
        for (const auto& [width, form] : {std::pair{1300, "wide"}, std::pair{600, "narrow"}}) {
            ShipmentManagementScreen& screen = open(UserRole::admin, width);
            // The screen is expected to switch to cards below 860: 1300 gives the table and 600
            // the cards. Waiting for it keeps the image from catching the layout halfway.
            const bool cards = width < 860;
            ASSERT_TRUE(waitUntil([&] { return screen.surface()->showsCards() == cards; }));
            const QString path = galleryImagePath(u"shipment_management_"_s + QString::fromLatin1(form) + u"_"_s +
                                                  QString::fromLatin1(language));
            EXPECT_TRUE(grabToPng(&screen, path)) << path.toStdString();
            screen_.reset();
            scope_.reset();
        }
    }
}

TEST_F(ShipmentManagementTest, AmountFieldsFilterOnlyOnNumbersAndAreNeverRewritten) {
    pages.reply(shipmentPageReply(u"p"_s, 1, 1));
    ShipmentManagementScreen& screen = open(UserRole::admin);
    // The amount and city fields belong to the advanced filters, so these are opened before
    // anything is typed.
    click(&screen, u"shipment-advanced-toggle"_s);
    auto* minCod = findByKey<QLineEdit>(&screen, u"shipment-min-cod-field"_s);
    const struct {
        QString typed;
        // A letter, a minus sign or an exponent leaves the query without a bound, while a comma
        // between thousands is accepted: "1,500" filters from 1500.
        std::optional<double> bound;
    } typedBounds[] = {
        {u"12a"_s, std::nullopt}, {u"-500"_s, std::nullopt}, {u"1e9"_s, std::nullopt}, {u"1,500"_s, 1500}};
    for (const auto& c : typedBounds) {
        SCOPED_TRACE(c.typed.toStdString());
        // Replaces what the case before left in the field, so each text is judged alone.
        typeText(minCod, c.typed, Typing::replace);
        // Read straight after typing, without a wait: the query takes the bound at once, whenever
        // the page itself is read.
        EXPECT_EQ(table().query.minCod, c.bound);
    }
    typeText(minCod, u"250"_s, Typing::replace);
    EXPECT_EQ(table().query.minCod, 250.0);
    // The field keeps the text as typed; the number parsed from it is not written back.
    EXPECT_EQ(minCod->text(), u"250"_s);
    // Spaces around the city are dropped in the query, and so in its chip.
    typeText(findByKey<QLineEdit>(&screen, u"shipment-city-field"_s), u" Giza "_s);
    EXPECT_EQ(table().query.city, u"Giza"_s);
    ASSERT_TRUE(settled());
    // The chips show the filters in force in a fixed order, here the city before the amount,
    // although the amount was typed first.
    const QStringList chips = findByKey<ShipmentFiltersPanel>(&screen, u"shipments-filters"_s)->chipLabels();
    EXPECT_EQ(chips, (QStringList{u"City: Giza"_s, u"Min COD: 250"_s}));
}

TEST_F(ShipmentManagementTest, ResetEmptiesTheFieldsAndReturnsToTheDefaultQuery) {
    pages.reply(shipmentPageReply(u"p"_s, 1, 1));
    // Stands for a page opened from a link that already carries a search and a least number of
    // attempts.
    ShipmentQuery linked;
    linked.search = u"AWB-7"_s;
    linked.minAttempts = 2;
    ShipmentManagementScreen& screen = open(UserRole::admin, 1300, linked);
    auto* search = findByKey<QLineEdit>(&screen, u"shipment-search-field"_s);
    EXPECT_EQ(search->text(), u"AWB-7"_s);  // the link's search shows in its field
    // The bound on attempts is checked in the state itself, so that the reset below has something
    // beyond the text fields to clear.
    EXPECT_EQ(table().query.minAttempts, 2);
    click(&screen, u"shipment-advanced-toggle"_s);
    typeText(findByKey<QLineEdit>(&screen, u"shipment-max-cod-field"_s), u"900"_s);
    screen.clearFilters();
    EXPECT_TRUE(search->text().isEmpty());
    EXPECT_TRUE(findByKey<QLineEdit>(&screen, u"shipment-max-cod-field"_s)->text().isEmpty());
    // Comparing the whole query also covers the filters without a check of their own here, such as
    // the attempts from the link.
    EXPECT_EQ(table().query, ShipmentQuery{});
}

TEST_F(ShipmentManagementTest, ASavedFilterOfTheSameQueryLoadsNothing) {
    pages.reply(shipmentPageReply(u"p"_s, 1, 1));
    ShipmentManagementScreen& screen = open(UserRole::admin);
    // Counted after the first page has settled, so any further read is due to the saved query.
    const auto before = pageRequests().size();
    ShipmentQuery samePage = table().query;
    // Differs from the query in force only by this, which must not count as a change of filter.
    samePage.pageSize = 100;  // the page size is no filter
    screen.applySavedQuery(samePage);
    // Checked at once, without a wait: a load that had started would already show here.
    EXPECT_FALSE(table().isLoading);
    EXPECT_EQ(pageRequests().size(), before);

    ShipmentQuery returns;
    returns.statuses = {ShipmentStatus::returned};
    returns.city = u"Alex"_s;
    screen.applySavedQuery(returns);
    // A saved query also fills the fields, so that what they show matches what is filtered.
    EXPECT_EQ(findByKey<QLineEdit>(&screen, u"shipment-city-field"_s)->text(), u"Alex"_s);
    // Exactly one more read: applying several filters together must not read the page once for
    // each.
    ASSERT_TRUE(waitUntil([&] { return pageRequests().size() == before + 1 && !table().isLoading; }));
    EXPECT_EQ(pageRequests().last().queryValue(u"city"_s), u"Alex"_s);
}

TEST_F(ShipmentManagementTest, QuickDateChipAllTimeDropsBothBounds) {
    pages.reply(shipmentPageReply(u"p"_s, 1, 1));
    ShipmentQuery bounded;
    bounded.createdFrom = QDateTime(QDate(2024, 5, 1), QTime(0, 0), Qt::UTC);
    bounded.createdTo = QDateTime(QDate(2024, 6, 1), QTime(0, 0), Qt::UTC);
    ShipmentManagementScreen& screen = open(UserRole::admin, 1300, bounded);
    click(&screen, u"quick-date-today"_s);
    // The chip for today leaves the upper bound as it was, still 1 June 2024. That makes the next
    // step meaningful, since both bounds are set when the chip for all time is clicked.
    EXPECT_EQ(table().query.createdTo, bounded.createdTo);
    // Lets the rebuild after the first chip finish, so the second click meets the chip now in
    // place.
    ASSERT_TRUE(settled());
    click(&screen, u"quick-date-all"_s);
    EXPECT_EQ(table().query.createdFrom, std::nullopt);
    EXPECT_EQ(table().query.createdTo, std::nullopt);
}

TEST_F(ShipmentManagementTest, AnOversizedAnswerShowsThePageItAskedForWithActionsOnlyInThoseInView) {
    backend.onPattern("GET", u"/api/v1/shipments/[^/]+/timeline"_s).reply(200, R"({"data":[]})");
    // The backend sends 200 rows where the page asked for its 50: the page holds the 50.
    pages.reply(shipmentPageReply(u"p1"_s, 200, 200));
    // The expected count comes from the default query itself, so the test follows if the default
    // page size changes.
    const int rows = ShipmentQuery{}.clampedPageSize();
    ShipmentManagementScreen& screen = open(UserRole::admin, 1300);
    QTableView* view = screen.surface()->table()->tableView();
    ASSERT_EQ(view->model()->rowCount(), rows);
    // The table is as tall as its rows together and has no scrolling of its own; the page around
    // it moves.
    EXPECT_EQ(view->viewport()->height(), view->verticalHeader()->length()) << "the page scrolls the rows";
    // Searched anew on each call, because row actions come and go as the page scrolls.
    const auto clusters = [&] { return screen.surface()->findChildren<AppActionCluster*>(u"shipment-row-actions"_s); };
    // Fewer clusters than rows means that the rows out of view have none.
    EXPECT_LT(clusters().size(), rows);
    // A new width with the same plan keeps the table, whose columns follow the width.
    PremiumDataTable* table = screen.surface()->table();
    screen.resize(1250, 1600);
    // The columns have followed once the least table width equals the surface's width less its
    // inset.
    ASSERT_TRUE(
        waitUntil([&] { return table->minTableWidth() == screen.surface()->width() - ShipmentsSurface::tableInset; }));
    // The same object as before the resize: only the widths changed, the table was not built
    // again.
    EXPECT_EQ(screen.surface()->table(), table);

    // At the end of the page the last rows have their actions, each acting on its own row's shipment.
    auto* list = findByKey<QScrollArea>(&screen, u"shipments-list"_s);
    // Scrolls to the end again on every try, because the maximum can still grow while the rows are
    // being laid out.
    ASSERT_TRUE(waitUntil([&] {
        list->verticalScrollBar()->setValue(list->verticalScrollBar()->maximum());
        return view->indexWidget(view->model()->index(rows - 1, view->model()->columnCount() - 1)) != nullptr;
    }));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);  // those of the rows that left
    EXPECT_LT(clusters().size(), rows);
    auto* last = view->indexWidget(view->model()->index(rows - 1, view->model()->columnCount() - 1));
    click(last, u"shipment-action-details"_s);
    ASSERT_NE(screen.quickView(), nullptr);
    // The ids start at 0, so on a page of 50 the last row opens p1-49. Any other name would mean
    // that the button acts on another row's shipment.
    EXPECT_EQ(screen.quickView()->objectName(), u"shipment-quick-view-p1-%1"_s.arg(rows - 1));
}

TEST_F(ShipmentManagementTest, TheQuickViewFollowsTheWindowsWidthNotThePagesBesideTheSidebar) {
    backend.onPattern("GET", u"/api/v1/shipments/[^/]+/timeline"_s).reply(200, R"({"data":[]})");
    pages.reply(shipmentPageReply(u"p1"_s, 3, 3));
    ShipmentManagementScreen& screen = open(UserRole::admin, 1300);
    // The page beside a 300-wide sidebar in a window 1300 wide.
    QWidget window;
    // The spacing takes 300 of the 1300, which leaves the screen about 1000, less than the width
    // from which the quick view shows.
    auto* row = new QHBoxLayout(&window);
    row->setContentsMargins(0, 0, 0, 0);
    row->addSpacing(300);
    row->addWidget(&screen);
    // The fixture owns the screen, but a parent widget deletes its children too. The guard is
    // declared after the window and so runs before it goes, taking the screen out in time.
    const auto giveBack = qScopeGuard([&] { screen.setParent(nullptr); });
    window.resize(1300, 1600);
    window.show();
    // Makes sure the screen itself is too narrow, so that a quick view opening below can only be
    // due to the window's width.
    ASSERT_TRUE(waitUntil([&] { return screen.width() < ShipmentManagementScreen::quickViewFromWidth; }));
    ASSERT_TRUE(settled());
    click(screen.surface(), u"shipment-action-details"_s);
    ASSERT_NE(screen.quickView(), nullptr);
    EXPECT_EQ(screen.quickViewId(), u"p1-0"_s);
}

TEST_F(ShipmentManagementTest, SelectingARowKeepsThePageWhereItWasScrolled) {
    pages.reply(shipmentPageReply(u"p1"_s, 40, 40));
    ShipmentManagementScreen& screen = open(UserRole::admin, 1300);
    // A low window, so that forty rows do not fit and the page has to scroll.
    screen.resize(1300, 700);
    // Active, so that the pressed table takes the focus, as in the program.
    QApplication::setActiveWindow(&screen);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&screen));
    auto* list = findByKey<QScrollArea>(&screen, u"shipments-list"_s);
    // Well beyond the 900 set next, which would otherwise be clamped to the maximum and make the
    // comparison below fail for the wrong reason.
    ASSERT_TRUE(waitUntil([&] { return list->verticalScrollBar()->maximum() > 1000; }));
    list->verticalScrollBar()->setValue(900);
    QCoreApplication::processEvents();
    for (const int row : {12, 14}) {
        SCOPED_TRACE(row);
        // Fetched again in each round, since selecting a row rebuilds what the surface shows.
        QTableView* view = screen.surface()->table()->tableView();
        // A cell away from the checkbox column and the row's actions, so the press falls on the
        // row itself.
        const QModelIndex cell = view->model()->index(row, 3);
        // visualRect gives viewport coordinates, so the click has to go to the viewport and not to
        // the table around it.
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(cell).center());
        ASSERT_TRUE(waitUntil([&] { return screen.selectedIds().contains(u"p1-%1"_s.arg(row)); }));
        ASSERT_TRUE(settled());
        // Deletion is part of what is tested: the position is compared only after the replaced
        // widgets are gone and can no longer move it.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);  // the rows that were pressed go
        EXPECT_EQ(list->verticalScrollBar()->value(), 900);
    }
}

TEST_F(ShipmentManagementTest, DetailsOpenTheQuickViewBesideAWideTableOnly) {
    backend.onPattern("GET", u"/api/v1/shipments/[^/]+/timeline"_s).reply(200, R"({"data":[]})");
    pages.reply(shipmentPageReply(u"p1"_s, 3, 3));
    ShipmentManagementScreen& screen = open(UserRole::admin, 1300);
    // Nothing is open until details are asked for.
    EXPECT_EQ(screen.quickView(), nullptr);
    click(screen.surface(), u"shipment-action-details"_s);
    ASSERT_NE(screen.quickView(), nullptr);
    EXPECT_EQ(screen.quickView()->objectName(), u"shipment-quick-view-p1-0"_s);
    // The panel takes its width from that of the window, here 1300.
    EXPECT_EQ(screen.quickView()->width(), ShipmentQuickViewPanel::widthFor(1300));

    screen.resize(1100, 1600);
    ASSERT_TRUE(waitUntil([&] { return screen.quickView() == nullptr; }));
    // Narrowing removes the panel but keeps the id, which is how it can return for the same
    // shipment; closing it clears the id as well.
    EXPECT_EQ(screen.quickViewId(), u"p1-0"_s) << "it comes back when the window widens again";
    screen.resize(1300, 1600);
    ASSERT_TRUE(waitUntil([&] { return screen.quickView() != nullptr && screen.quickView()->isVisible(); }));
    click(screen.quickView(), u"quick-view-close"_s);
    EXPECT_EQ(screen.quickView(), nullptr);
    EXPECT_FALSE(screen.quickViewId().has_value());
}

TEST_F(ShipmentManagementTest, EveryTextOfThePageCanBeCopiedInTheTableAndCardLayouts) {
    pages.reply(shipmentPageReply(u"p1"_s, 3, 3));
    ShipmentManagementScreen& screen = open(UserRole::admin, 1300);
    // Texts on buttons are the buttons' own; every other text can be selected or copied whole.
    const auto onButton = [&](const QWidget* w) {
        // Climbs from the widget's parent up to the screen, so a text counts as a button's own
        // however deep it lies inside one.
        for (w = w->parentWidget(); w && w != &screen; w = w->parentWidget())
            if (qobject_cast<const QAbstractButton*>(w)) return true;
        return false;
    };
    int seen = 0;
    // Returns the texts that cannot be copied and recounts seen from zero, so that each call
    // speaks for the layout of that moment.
    const auto notCopyable = [&] {
        QStringList texts;
        seen = 0;
        for (QWidget* w : screen.findChildren<QWidget*>()) {
            // Judged relative to the screen, which leaves out the parts that are hidden within it.
            if (!w->isVisibleTo(&screen) || onButton(w)) continue;
            if (auto* label = qobject_cast<QLabel*>(w); label && !label->text().isEmpty()) {
                ++seen;
                // A plain label has to let the mouse select its text.
                if (!(label->textInteractionFlags() & Qt::TextSelectableByMouse)) texts << label->text();
            }
            if (qobject_cast<ThemedText*>(w) || qobject_cast<ClampedText*>(w)) {
                ++seen;
                // The two text widgets of the program count as copyable when they bring their own
                // context menu.
                if (w->contextMenuPolicy() != Qt::CustomContextMenu) texts << w->objectName();
            }
        }
        return texts;
    };
    EXPECT_TRUE(notCopyable().isEmpty()) << notCopyable().join(u" | "_s).toStdString();
    // Guards against an empty list that only means no texts were found.
    EXPECT_GT(seen, 10);
    screen.resize(700, 1600);
    ASSERT_TRUE(waitUntil([&] { return screen.surface()->showsCards(); }));
    // The cards have to be laid out before their texts are collected, or the second check would
    // see a half-built page.
    ASSERT_TRUE(settled());
    EXPECT_TRUE(notCopyable().isEmpty()) << notCopyable().join(u" | "_s).toStdString();
    EXPECT_GT(seen, 10);
}

TEST_F(ShipmentManagementTest, TheRowsButtonsAreReachedThroughTheAccessibleTree) {
    pages.reply(shipmentPageReply(u"p1"_s, 3, 3));
    ShipmentManagementScreen& screen = open(UserRole::admin, 1300);
    // Every widget reached from the screen's node, as assistive technology walks it.
    QSet<QObject*> reached;
    // A std::function, because a lambda held by auto cannot call itself by name. The depth limit
    // ends the walk even if the tree should lead back into itself.
    const std::function<void(QAccessibleInterface*, int)> walk = [&](QAccessibleInterface* node, int depth) {
        if (!node || depth > 60) return;
        // A node need not stand for an object of its own, so those without one are only passed
        // through.
        if (QObject* object = node->object()) reached.insert(object);
        for (int i = 0; i < node->childCount(); ++i) walk(node->child(i), depth + 1);
    };
    walk(QAccessible::queryAccessibleInterface(&screen), 0);
    const QList<QWidget*> details = screen.surface()->findChildren<QWidget*>(u"shipment-action-details"_s);
    // Three rows, three buttons; without this the loop below could pass by having nothing to
    // check.
    ASSERT_EQ(details.size(), 3);
    for (QWidget* button : details) {
        EXPECT_TRUE(reached.contains(button));
        // The button needs a spoken name as well, because being in the tree does not tell a user
        // what it does.
        EXPECT_EQ(QAccessible::queryAccessibleInterface(button)->text(QAccessible::Name), u"View Details"_s);
    }
    for (QWidget* menu : screen.surface()->findChildren<QWidget*>(u"shipment-row-actions"_s))
        EXPECT_TRUE(reached.contains(menu));
}
