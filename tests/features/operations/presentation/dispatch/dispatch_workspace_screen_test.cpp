/*
 * Drives the dispatch desk screen against a fake backend, from the ticks in the shipment pool to
 * the requests, dialogs, snacks and navigation that follow. Each test queues its answers first,
 * then calls open(), waits for the pool to settle, and only then ticks rows or presses buttons.
 * The pool's state lives in the provider container, so tests check it there as well as on the
 * widgets. Loads and rebuilds are asynchronous, which is why most steps wait for a condition
 * before the next one acts on it.
 */
#include "features/operations/presentation/dispatch/dispatch_workspace_screen.h"
#include "features/operations/presentation/providers/advanced_operations_providers.h"
#include "features/operations/presentation/providers/dispatch_pool_controller.h"
#include "features/operations/runsheet_rows.h"
#include "features/operations/runsheet_screen_fixture.h"
#include "support/gallery.h"
#include "support/scoped_language.h"

#include <QtCore/QPointer>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QAbstractButton>

using namespace tarvo;

namespace {

// Builds the body of one page of shipments. The total is passed separately from the rows, so a
// test can claim more shipments than it returns.
FakeReply poolAnswer(const QList<Json>& rows, qint64 total, bool hasMore = false) {
    Json data = Json::array();
    for (const Json& row : rows) data.push_back(row);
    return FakeReply(200, QByteArray::fromStdString(
                              Json{{"data", data}, {"meta", {{"total", total}, {"has_more", hasMore}}}}.dump()));
}

class DispatchDeskTest : public RunsheetScreenTest {
protected:
    FakeRoute& pages = backend.on("GET", "/api/v1/shipments");
    // Runsheet 5 sits in the first list and 6 in the second; the activation test relies on 5
    // having a send button.
    DispatchRunsheetsPage runsheets{{{5, u"Hany"_s, 2, 300}}, {{6, u"Omar"_s, 1, 50}}};
    DispatchWorkspaceScreen* screen = nullptr;

    // The override has to be in place before openScope(), and the scope before the screen that
    // reads from it. A test may call this more than once; screen then points at the newest one, so
    // widgets found earlier should be looked up again.
    void open(std::optional<ShipmentQuery> start = std::nullopt, bool runsheetsOnly = false) {
        // The member is read when the provider runs, not when the override is made, so a reload
        // returns whatever runsheets holds by then.
        extraOverrides = {dispatchRunsheetsProvider.overrideWith([this](Ref&) -> QCoro::Task<DispatchRunsheetsPage> {
            DispatchRunsheetsPage copy = runsheets;
            co_return copy;
        })};
        openScope();
        screen = place(new DispatchWorkspaceScreen(std::move(start), runsheetsOnly));
    }
    // Reads the container on each call, which lets the wait conditions see new state. Call it
    // again after an action rather than keeping the reference.
    const DispatchPoolState& pool() { return rootContainer().read(dispatchPoolProvider); }
    bool poolSettles() {
        return waitUntil([&] { return !pool().isLoading; });
    }
    // Visibility is judged relative to the screen, so a widget that exists but is hidden inside it
    // does not count, whatever the state of the window around it.
    bool shows(const QString& key) {
        return waitUntil([&] {
            auto* found = screen->findChild<QWidget*>(key);
            return found && found->isVisibleTo(screen);
        });
    }
    QAbstractButton* button(const QString& key) { return findByKey<QAbstractButton>(screen, key); }
    // A click toggles, so this is only for rows not yet ticked; on a ticked row the final wait
    // would fail. The assertions leave only this helper, and the calling test carries on after a
    // failure.
    void tick(const QString& id) {
        ASSERT_TRUE(shows(u"dispatch-pool-check-"_s + id));
        click(findByKey<QCheckBox>(screen, u"dispatch-pool-check-"_s + id));
        ASSERT_TRUE(waitUntil([&] { return pool().selectedIds.contains(id); }));
    }
};

}  // namespace

TEST_F(DispatchDeskTest, TheAddressDecidesThePoolsFilterAndWhetherItShows) {
    pages.reply(poolAnswer({}, 0)).reply(poolAnswer({shipmentRow(u"p"_s, R"({"status":"processing"})")}, 1));
    ShipmentQuery ready = ShipmentQuery().copyWith({.search = u"AWB"_s, .statuses = QList{ShipmentStatus::processing}});
    open(ready);
    // Two answers are queued, and the checks below concern the filtered load. Waiting for the
    // second hit as well as an idle pool avoids reading the state between the two.
    ASSERT_TRUE(waitUntil([&] { return pages.hits() >= 2 && !pool().isLoading; }));
    EXPECT_EQ(pool().query, ready);
    EXPECT_EQ(backend.requestsTo("GET", u"/api/v1/shipments"_s).last().queryValue(u"statuses[0]"_s), u"processing"_s);
    EXPECT_EQ(findByKey<QLineEdit>(screen, u"dispatch-pool-search"_s)->text(), u"AWB"_s);
    EXPECT_TRUE(shows(u"dispatch-ready"_s));

    // The runsheets alone: no pool on the page, though the pool is still there to refresh.
    open(std::nullopt, true);
    EXPECT_TRUE(shows(u"dispatch-active"_s));
    EXPECT_EQ(screen->findChild<QWidget*>(u"dispatch-pool"_s), nullptr);
    ASSERT_TRUE(poolSettles());
    // The count is taken after the pool has settled, so the opening load is already in it and the
    // refresh must add exactly one request.
    pages.reply(poolAnswer({}, 0));
    const qsizetype before = backend.requestsTo("GET", u"/api/v1/shipments"_s).size();
    click(screen, u"dispatch-refresh"_s);
    EXPECT_TRUE(waitUntil([&] { return backend.requestsTo("GET", u"/api/v1/shipments"_s).size() == before + 1; }));
}

TEST_F(DispatchDeskTest, AnUndispatchableTickBlocksBothActionsUntilItIsUnticked) {
    // Both rows are at hub 4, so the delivered status alone is what blocks the actions, not a mix
    // of branches.
    pages.reply(poolAnswer({shipmentRow(u"a"_s, R"({"status":"in_warehouse","current_hub_id":4})"),
                            shipmentRow(u"d"_s, R"({"status":"delivered","current_hub_id":4})")},
                           2));
    open();
    ASSERT_TRUE(poolSettles());
    EXPECT_TRUE(shows(u"dispatch-selection-none"_s));
    tick(u"a"_s);
    ASSERT_TRUE(shows(u"dispatch-assign"_s));
    EXPECT_TRUE(button(u"dispatch-assign"_s)->isEnabled());
    EXPECT_TRUE(button(u"dispatch-create-runsheet"_s)->isEnabled());
    tick(u"d"_s);
    ASSERT_TRUE(shows(u"dispatch-selection-blocked"_s));
    EXPECT_FALSE(button(u"dispatch-assign"_s)->isEnabled());
    EXPECT_FALSE(button(u"dispatch-create-runsheet"_s)->isEnabled());
    // Clicked directly because tick() waits for the id to become selected, and this click removes
    // it.
    click(findByKey<QCheckBox>(screen, u"dispatch-pool-check-d"_s));
    ASSERT_TRUE(waitUntil([&] { return !pool().selectedIds.contains(u"d"_s); }));
    // The selection changes before the panel is rebuilt, so the button is checked only once the
    // blocked notice has left the screen.
    ASSERT_TRUE(waitUntil([&] { return screen->findChild<QWidget*>(u"dispatch-selection-blocked"_s) == nullptr; }));
    EXPECT_TRUE(button(u"dispatch-create-runsheet"_s)->isEnabled());

    // The header's refresh empties the ticks and keeps the runsheets on screen while they reload.
    ASSERT_TRUE(shows(u"dispatch-ready"_s));
    click(screen, u"dispatch-refresh"_s);
    // Checked without a wait: the ticks must already be gone when the click returns, not only when
    // the new page arrives.
    EXPECT_TRUE(pool().selectedIds.isEmpty());
    EXPECT_TRUE(findByKey(screen, u"dispatch-ready"_s)->isVisibleTo(screen));
    EXPECT_TRUE(poolSettles());
}

TEST_F(DispatchDeskTest, ARunsheetNeedsOneBranchAndItsAccessDecision) {
    // The first two cases fail on the rows themselves: hubs 3 and 4 differ, and a lone row has no
    // hub at all. The third has a single valid branch and fails only on the access decision, whose
    // own message becomes the snack.
    const struct {
        const char* name;
        QList<const char*> rows;
        bool refused;
        const char* snack;
    } cases[] = {
        {"hubs 3 and 4", {R"({"status":"in_warehouse","current_hub_id":3})", R"({"status":"in_warehouse","current_hub_id":4})"},
         false, "All shipments must be from the same branch to make a runsheet"},
        {"no hub", {R"({"status":"in_warehouse"})"}, false, "Shipments without a branch cannot go on a runsheet"},
        {"a refused branch", {R"({"status":"in_warehouse","current_hub_id":4})"}, true, "not yours"},
    };
    ScopedLanguage english(u"en"_s);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QList<Json> rows;
        for (int i = 0; i < c.rows.size(); ++i) rows << shipmentRow(u"s%1"_s.arg(i), c.rows[i]);
        pages.clear().reply(poolAnswer(rows, rows.size()));
        // Set afresh in every round, so that a refusal from one case cannot carry over into
        // another.
        decisions[4] = authorized(4);
        if (c.refused) {
            decisions[4].status = BranchAccessStatus::accessDenied;
            decisions[4].message = u"not yours"_s;
        }
        open();
        ASSERT_TRUE(poolSettles());
        for (int i = 0; i < c.rows.size(); ++i) tick(u"s%1"_s.arg(i));
        ASSERT_TRUE(shows(u"dispatch-create-runsheet"_s));
        click(button(u"dispatch-create-runsheet"_s));
        ASSERT_TRUE(waitUntil([&] { return !lastSnack().isEmpty(); }));
        EXPECT_EQ(lastSnack(), QString::fromUtf8(c.snack));
        // A refusal comes before the courier dialog and before any write, so neither may have
        // happened.
        EXPECT_TRUE(writes().isEmpty());
        EXPECT_TRUE(window->findChildren<AppDialog*>().isEmpty());
    }
}

TEST_F(DispatchDeskTest, ARunsheetOfOneBranchIsMadeWithAllTheTickedShipmentsAndOpened) {
    ScopedLanguage english(u"en"_s);
    // The branch does have a courier, but one assigned as a viewer and not as primary, so he is
    // not offered and the list falls back to the directory.
    couriers[3] = {branchCourier(u"c1"_s, u"Idle"_s, true)};
    couriers[3][0].assignmentFunction = BranchAssignmentFunction::viewer;
    couriers[3][0].isPrimary = false;
    courierDirectory = {{u"d1"_s, u"Dina"_s, {}, {}}};
    decisions[3] = authorized(3);
    // Shipment b has no hub, yet a and c both give 3, so the selection still counts as one branch
    // and b goes along. The amounts add up to 100 + 50 + nothing for c, the 150.0 expected in the
    // request body.
    pages.reply(poolAnswer({shipmentRow(u"a"_s, R"({"status":"processing","current_hub_id":3,"amount_to_collect":100})"),
                            shipmentRow(u"b"_s, R"({"status":"processing","amount_to_collect":50})"),
                            shipmentRow(u"c"_s, R"({"status":"processing","current_hub_id":3})")},
                           3));
    // The id in this answer, 12, is what the append path and the final location are built from.
    backend.on("POST", u"/api/v1/runsheets"_s).reply(201, jsonBytes(Json{{"data", runsheetRow(12)}}));
    backend.on("POST", u"/api/v1/runsheets/12/append"_s).reply(200, R"({"data":{}})");
    open();
    ASSERT_TRUE(poolSettles());
    for (const QString& id : {u"a"_s, u"b"_s, u"c"_s}) tick(id);
    ASSERT_TRUE(shows(u"dispatch-create-runsheet"_s));
    click(button(u"dispatch-create-runsheet"_s));
    AppDialog* open = dialog();
    ASSERT_TRUE(open);
    // No working courier at the branch: the directory's couriers are offered.
    ASSERT_TRUE(waitUntil([&] { return open->findChild<QComboBox*>(u"dispatch-courier-select"_s) != nullptr; }));
    auto* select = findByKey<QComboBox>(open, u"dispatch-courier-select"_s);
    EXPECT_EQ(itemTexts(select), QStringList{u"Dina"_s});
    // Nothing is chosen when the list first appears, so confirming has to wait for a pick.
    EXPECT_FALSE(findByKey<QAbstractButton>(open, u"dispatch-courier-confirm"_s)->isEnabled());
    pick(select, u"d1"_s);
    click(findByKey<QAbstractButton>(open, u"dispatch-courier-confirm"_s));
    ASSERT_TRUE(waitUntil([&] { return router->currentLocation() == u"/warehouse/runsheets/12"_s; }));
    // The runsheet is created first, since the append needs its id; the shipments travel only in
    // the second request.
    EXPECT_EQ(writes(), (QStringList{u"POST /api/v1/runsheets"_s, u"POST /api/v1/runsheets/12/append"_s}));
    EXPECT_THAT(bodyOf(u"/api/v1/runsheets"_s), JsonIs(R"({"hub_id":3,"courier_id":"d1","total_amount_expected":150.0})"));
    EXPECT_EQ(bodyOf(u"/api/v1/runsheets/12/append"_s)["shipment_ids"], (Json{"a", "b", "c"}));
    EXPECT_TRUE(pool().selectedIds.isEmpty());
    EXPECT_EQ(lastSnack(), u"Done"_s);
}

TEST_F(DispatchDeskTest, TheTickedShipmentsGoToTheChosenCourierAndClosingTheDialogAssignsNothing) {
    ScopedLanguage english(u"en"_s);
    courierDirectory = {{u"d1"_s, u"Dina"_s, {}, {}}, {u"d2"_s, u"Adel"_s, {}, {}}};
    // The rows have no branch, which a runsheet would refuse but a direct assignment accepts. The
    // page lists a before b, and the ticks below are made the other way round to tell the two
    // orders apart.
    pages.reply(poolAnswer({shipmentRow(u"a"_s, R"({"status":"created"})"), shipmentRow(u"b"_s, R"({"status":"rescheduled"})")},
                           2));
    backend.on("POST", u"/api/v1/shipments/a/assign-courier"_s).reply(200, R"({"data":{}})");
    backend.on("POST", u"/api/v1/shipments/b/assign-courier"_s).reply(200, R"({"data":{}})");
    open();
    ASSERT_TRUE(poolSettles());
    tick(u"b"_s);
    tick(u"a"_s);

    // A courier chosen, then the dialog closed by its header button: nothing is sent.
    ASSERT_TRUE(shows(u"dispatch-assign"_s));
    click(button(u"dispatch-assign"_s));
    AppDialog* first = dialog();
    ASSERT_TRUE(first);
    ASSERT_TRUE(waitUntil([&] { return first->findChild<QComboBox*>(u"dispatch-courier-select"_s) != nullptr; }));
    // Couriers keep the directory's order; sorting by name would put Adel first.
    EXPECT_EQ(itemTexts(findByKey<QComboBox>(first, u"dispatch-courier-select"_s)), (QStringList{u"Dina"_s, u"Adel"_s}));
    pick(findByKey<QComboBox>(first, u"dispatch-courier-select"_s), u"d2"_s);
    // The dialog may be deleted as it closes. The guarded pointer turns null then, so the wait
    // below can test it without touching a dead object.
    const QPointer<AppDialog> closing(first);
    click(first, u"app_dialog_close"_s);
    ASSERT_TRUE(waitUntil([&] { return !closing || !closing->isVisible(); }));
    EXPECT_TRUE(writes().isEmpty());
    // Closing leaves both ticks in place, so the second attempt starts without ticking again.
    EXPECT_EQ(pool().selectedIds.size(), 2);

    ASSERT_TRUE(shows(u"dispatch-assign"_s));
    click(button(u"dispatch-assign"_s));
    AppDialog* second = dialog();
    ASSERT_TRUE(second);
    ASSERT_TRUE(waitUntil([&] { return second->findChild<QComboBox*>(u"dispatch-courier-select"_s) != nullptr; }));
    pick(findByKey<QComboBox>(second, u"dispatch-courier-select"_s), u"d2"_s);
    click(findByKey<QAbstractButton>(second, u"dispatch-courier-confirm"_s));
    // Each shipment gets its own request, and the selection is emptied as well, so both are
    // awaited before the order is compared.
    ASSERT_TRUE(waitUntil([&] { return writes().size() == 2 && pool().selectedIds.isEmpty(); }));
    // The page's order, not the order of the ticks.
    EXPECT_EQ(writes(), (QStringList{u"POST /api/v1/shipments/a/assign-courier"_s, u"POST /api/v1/shipments/b/assign-courier"_s}));
    EXPECT_THAT(bodyOf(u"/api/v1/shipments/a/assign-courier"_s), JsonIs(R"({"courier_id":"d2"})"));
    ASSERT_TRUE(waitUntil([&] { return !lastSnack().isEmpty(); }));
}

TEST_F(DispatchDeskTest, ARefusedActivationIsNotDone) {
    ScopedLanguage english(u"en"_s);
    pages.reply(poolAnswer({}, 0));
    backend.on("POST", u"/api/v1/runsheets/5/activate"_s).reply(422, R"({"message":"courier is off duty"})");
    open(std::nullopt, true);
    ASSERT_TRUE(shows(u"dispatch-runsheet-5"_s));
    // The send button's key carries no runsheet id, so it is looked up inside the row of runsheet
    // 5 rather than on the whole screen.
    click(findByKey<QAbstractButton>(findByKey(screen, u"dispatch-runsheet-5"_s), u"dispatch-runsheet-send"_s));
    ASSERT_TRUE(waitUntil([&] { return !lastSnack().isEmpty(); }));
    // The snack must carry both the failure prefix and the server's own reason from the 422
    // answer.
    EXPECT_TRUE(lastSnack().startsWith(u"Not done: "_s)) << lastSnack().toStdString();
    EXPECT_TRUE(lastSnack().contains(u"courier is off duty"_s)) << lastSnack().toStdString();
}

TEST_F(DispatchDeskTest, GalleryImages) {
    for (const GalleryLook& look : galleryLooks) {
        SCOPED_TRACE(look.name);
        // Theme, language and direction are set before open(), so the screen is built with them
        // from the start.
        applyThemeToApplication(look.theme());
        ScopedLanguage language(QString::fromLatin1(look.language));
        QApplication::setLayoutDirection(look.language == std::string_view("ar") ? Qt::RightToLeft : Qt::LeftToRight);
        // Answers left from the previous look are dropped first. Two rows with a total of 120 and
        // more to come put the pool in its partly loaded state.
        pages.clear().reply(poolAnswer({shipmentRow(u"a"_s, R"({"status":"processing","current_hub_id":3,"amount_to_collect":1250,
                                                       "customer_name":"منى أحمد","customer_city":"الجيزة"})"),
                                shipmentRow(u"b"_s, R"({"status":"delivered","current_hub_id":3})")},
                               120, true));
        open();
        ASSERT_TRUE(poolSettles());
        tick(u"a"_s);
        // Ticking the delivered row as well puts the blocked selection into the picture.
        tick(u"b"_s);
        QCoreApplication::processEvents();
        EXPECT_TRUE(unnamedControls(screen).isEmpty()) << unnamedControls(screen).join(u", "_s).toStdString();
        EXPECT_TRUE(grabToPng(screen, galleryImagePath(u"dispatch_desk_%1"_s.arg(QString::fromLatin1(look.name)))));
    }
    // Theme and layout direction belong to the whole application and would outlast this test, so
    // they are set back to light and right-to-left for whatever runs next.
    applyThemeToApplication(AppTheme::lightTheme());
    QApplication::setLayoutDirection(Qt::RightToLeft);
}
