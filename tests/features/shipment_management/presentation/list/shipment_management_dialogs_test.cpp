/*
 * Drives the row and bulk dialogs of the shipment list against a fake backend and checks what they
 * send, what they say and what they leave behind. Each test opens the screen for a role, starts a
 * dialog from a button or a menu entry, confirms it, then waits for the page to be read again. The
 * page answer queued in SetUp also serves those reloads, so the rows keep the ids p1-0 to p1-2.
 * The count of page reads has to be taken before the step that reloads, because a reload is
 * recognised by that count growing.
 */
#include "core/localization/business_terms.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/dialogs/app_dialog.h"
#include "core/widgets/dialogs/snackbar_toast.h"
#include "core/widgets/page_frame/app_action_cluster.h"
#include "core/widgets/text/clamped_text.h"
#include "features/shipment_management/presentation/list/shipments_surface.h"
#include "features/shipment_management/presentation/list/shipment_management_fixture.h"
#include "support/dialog_helpers.h"
#include "support/json_assertions.h"
#include "support/scoped_language.h"

#include <QtWidgets/QComboBox>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPlainTextEdit>

using namespace tarvo;

namespace {

// Seller mode is process-wide: whatever a test switched on is off again when it ends.
struct SellerModeOff {
    // As a destructor it also runs when a failed ASSERT leaves the test early.
    ~SellerModeOff() { BusinessTerms::setSeller(false); }
};

class ShipmentManagementDialogsTest : public ShipmentManagementTest {
protected:
    // Constructed with the fixture, before SetUp and the first screen, because menu entries,
    // titles and toasts are matched by their English text.
    ScopedLanguage english{u"en"_s};

    void SetUp() override {
        ShipmentManagementTest::SetUp();
        // The pattern takes any shipment id, so a timeline read for whichever row gets an empty
        // list.
        backend.onPattern("GET", u"/api/v1/shipments/[^/]+/timeline"_s).reply(200, R"({"data":[]})");
        pages.reply(shipmentPageReply(u"p1"_s, 3, 3));
    }

    // Runs the menu entry of that text in the cluster under `key` (the first one, for rows).
    void runMenuEntry(const QString& key, const QString& text) {
        // A failed ASSERT in here ends only this helper; a caller that must not go on has to ask
        // HasFatalFailure itself.
        auto* cluster = findByKey<AppActionCluster>(screen_.get(), key);
        ASSERT_NE(cluster, nullptr);
        ASSERT_NE(cluster->overflowMenu(), nullptr);
        // The action is triggered directly, without popping the menu up. FAIL is reached only when
        // no entry has exactly that text.
        for (QAction* action : cluster->overflowMenu()->actions())
            if (action->text() == text) return action->trigger();
        FAIL() << "no menu entry " << text.toStdString();
    }
    AppDialog* dialog() { return waitForOpenDialog(*screen_); }
    // Waits for a shown dialog of that title; none when it does not come.
    AppDialog* dialogTitled(const QString& title) {
        // Picks by title because the dialog that led here may still be open when its successor
        // appears. It stays null when the wait runs out, so callers assert on it.
        AppDialog* found = nullptr;
        waitUntil([&] {
            for (AppDialog* open : screen_->findChildren<AppDialog*>())
                if (open->isVisible() && findByKey<ClampedText>(open, u"app_dialog_title"_s)->text() == title)
                    found = open;
            return found != nullptr;
        });
        return found;
    }
    // Reads the last toast among the screen's children, and an empty string while there is none,
    // so callers can poll it until the expected message comes.
    QString screenSnack() {
        const QList<SnackbarToast*> toasts = screen_->findChildren<SnackbarToast*>();
        return toasts.isEmpty() ? QString() : toasts.last()->message();
    }
    // Waits for the reload a dialog's success starts, after `before` page reads.
    bool reloaded(qsizetype before) {
        // Both halves are needed: the count alone already grows while the answer is under way, and
        // isLoading alone is still false before the reload starts.
        return waitUntil([&] { return pageRequests().size() > before && !table().isLoading; });
    }
};

}  // namespace

TEST_F(ShipmentManagementDialogsTest, ARowsStatusAndDeleteOpenTheirDialogsAndReloadThePageAfterwards) {
    backend.on("POST", u"/api/v1/shipments/p1-0/status"_s).reply(200, R"({"data":{"changed":true}})");
    backend.on("POST", u"/api/v1/shipments/bulk-delete"_s).reply(200, R"({"changed":1})");
    open(UserRole::admin);

    // Taken before the dialog opens, so that the reload its success starts is the read that raises
    // the count.
    qsizetype before = pageRequests().size();
    click(screen_->surface(), u"shipment-action-status"_s);
    AppDialog* status = dialog();
    ASSERT_NE(status, nullptr);
    auto* targets = findByKey<QComboBox>(status, u"status-dialog-target"_s);
    ASSERT_GT(targets->count(), 0);
    targets->setCurrentIndex(0);
    // Setting the index in code does not emit activated, which Qt keeps for a user's choice, so
    // the test emits it to stand for one.
    emit targets->activated(0);
    click(status, u"status-dialog-save"_s);
    ASSERT_TRUE(reloaded(before));
    EXPECT_EQ(backend.requestsTo("POST", u"/api/v1/shipments/p1-0/status"_s).size(), 1);
    EXPECT_TRUE(waitUntil([&] { return screenSnack() == u"Shipment status updated"_s; }));

    // Counted afresh: the status change has already added a page read, and the old count would
    // make the next wait succeed at once.
    before = pageRequests().size();
    // The reloaded page's rows are laid out a turn of the event loop after its answer.
    ASSERT_TRUE(waitUntil([&] { return screen_->findChild<AppActionCluster*>(u"shipment-row-actions"_s); }));
    runMenuEntry(u"shipment-row-actions"_s, u"Delete Shipment"_s);
    AppDialog* removal = dialog();
    ASSERT_NE(removal, nullptr);
    typeText(findByKey<QPlainTextEdit>(removal, u"delete-dialog-reason"_s), u"duplicate"_s);
    click(removal, u"delete-dialog-confirm"_s);
    ASSERT_TRUE(reloaded(before));
    // Deleting one row goes through the bulk route too, with a list holding just that row's id.
    EXPECT_THAT(jsonOf(backend.requestsTo("POST", u"/api/v1/shipments/bulk-delete"_s).last().body)["shipment_ids"],
                JsonIs(R"(["p1-0"])"));
    EXPECT_TRUE(waitUntil([&] { return screenSnack() == u"Shipment removed from active operations"_s; }));
}

TEST_F(ShipmentManagementDialogsTest, ABulkStatusChangeFromTheBarEmptiesTheSelectionAndReloads) {
    // The change is sent as one POST per shipment, so each selected id needs its own route.
    for (const QString& id : {u"p1-0"_s, u"p1-1"_s})
        backend.on("POST", u"/api/v1/shipments/"_s + id + u"/status"_s).reply(200, R"({"data":{"changed":true}})");
    ShipmentManagementScreen& screen = open(UserRole::admin);
    // A copy of the rows, so the shipments stay at hand whatever the table's state becomes after
    // the toggles.
    const QList<Shipment> rows = table().page->rows;
    screen.toggleShipmentSelection(rows[0]);
    screen.toggleShipmentSelection(rows[1]);
    const qsizetype before = pageRequests().size();
    runMenuEntry(u"bulk-more"_s, u"Update Status"_s);
    AppDialog* shown = dialog();
    ASSERT_NE(shown, nullptr);
    auto* targets = findByKey<QComboBox>(shown, u"bulk-status-target"_s);
    ASSERT_GT(targets->count(), 0);
    targets->setCurrentIndex(0);
    emit targets->activated(0);
    click(shown, u"bulk-status-confirm"_s);
    ASSERT_TRUE(reloaded(before));
    EXPECT_TRUE(screen.selectedIds().isEmpty());
    // Both routes answered that something changed, which gives 2 of 2.
    EXPECT_TRUE(waitUntil([&] { return screenSnack() == u"Updated 2 of 2"_s; }));
}

TEST_F(ShipmentManagementDialogsTest, TheBarOffersTheBulkDialogsByRoleAndSellerMode) {
    // For an admin, seller mode drops the courier reassignment and the runsheet and turns the
    // assign button into a hand-over to a carrier; a merchant is left with the export alone.
    const struct {
        UserRole role;
        bool seller;
        QStringList menu;
        QString assign;  // the assign button's label; empty without one
        bool runsheet;
    } cases[] = {
        {UserRole::admin,
         false,
         {u"Export Excel"_s, u"Update Status"_s, u"Reassign Courier"_s, u"Bulk Delete"_s},
         u"Assign Courier"_s,
         true},
        {UserRole::hubManager,
         false,
         {u"Export Excel"_s, u"Update Status"_s, u"Reassign Courier"_s},
         u"Assign Courier"_s,
         true},
        {UserRole::merchant, false, {u"Export Excel"_s}, {}, false},
        {UserRole::admin, true, {u"Export Excel"_s, u"Update Status"_s, u"Bulk Delete"_s}, u"Hand to a carrier"_s, false},
    };
    SellerModeOff restore;
    for (const auto& c : cases) {
        // Packs both inputs into one number: the last digit is 1 in seller mode and 0 otherwise,
        // the digits before it are the role.
        SCOPED_TRACE(int(c.role) * 10 + c.seller);
        // Set before open, so that the screen is built in the mode under test. Each case sets it
        // explicitly, so none inherits the mode of the one before.
        BusinessTerms::setSeller(c.seller);
        ShipmentManagementScreen& screen = open(c.role);
        screen.toggleShipmentSelection(table().page->rows[0]);
        auto* cluster = findByKey<AppActionCluster>(&screen, u"bulk-more"_s);
        QStringList menu;
        for (QAction* action : cluster->overflowMenu()->actions()) menu << action->text();
        // Compares the order of the entries as well as their presence.
        EXPECT_EQ(menu, c.menu);
        auto* assign = screen.findChild<AppButton*>(u"bulk-assign"_s);
        // A missing button reads as an empty string, which is what the merchant case expects.
        EXPECT_EQ(assign ? assign->text() : QString(), c.assign);
        EXPECT_EQ(screen.findChild<QWidget*>(u"bulk-create-runsheet"_s) != nullptr, c.runsheet);
    }
}

TEST_F(ShipmentManagementDialogsTest, InSellerModeTheBarHandsTheSelectionToACarrierAndReloadsAfterwards) {
    SellerModeOff restore;
    BusinessTerms::setSeller(true);
    backend.on("GET", u"/api/v1/seller/carriers"_s).reply(200, R"({"data":{"carriers":[{"id":"c1","name":"Aramex"}]}})");
    // Kept as a reference so the answer can be queued on the route.
    FakeRoute& handovers = backend.on("POST", u"/api/v1/seller/handovers"_s);
    handovers.reply(200, R"({"data":{"handed":2}})");
    ShipmentManagementScreen& screen = open(UserRole::admin);
    const QList<Shipment> rows = table().page->rows;
    screen.toggleShipmentSelection(rows[0]);
    // Rows 0 and 2 leave a gap, so the body checked at the end shows that exactly the selected ids
    // are sent, not a run of rows.
    screen.toggleShipmentSelection(rows[2]);
    const qsizetype before = pageRequests().size();
    ASSERT_TRUE(waitUntil([&] {
        auto* assign = screen.findChild<QWidget*>(u"bulk-assign"_s);
        return assign && assign->isVisible();
    }));
    click(&screen, u"bulk-assign"_s);
    AppDialog* chooser = dialog();
    ASSERT_NE(chooser, nullptr);
    click(chooser, u"carrier-choice-c1"_s);
    // The count in the title comes from the answer's "handed" and the name from the carrier
    // chosen. Waiting for the title keeps the chooser from being taken for the result.
    AppDialog* result = dialogTitled(u"2 orders handed to Aramex"_s);
    ASSERT_NE(result, nullptr);
    EXPECT_TRUE(screen.selectedIds().size() == 2) << "the selection stays until the result is closed";
    // Closing the result is what clears the selection and reloads, so the count taken earlier is
    // still the right one to wait on.
    click(result, u"handover-result-done"_s);
    ASSERT_TRUE(reloaded(before));
    EXPECT_TRUE(screen.selectedIds().isEmpty());
    EXPECT_THAT(jsonOf(backend.requestsTo("POST", u"/api/v1/seller/handovers"_s).last().body),
                JsonIs(R"({"carrier_id":"c1","shipment_ids":["p1-0","p1-2"]})"));
}

TEST_F(ShipmentManagementDialogsTest, InSellerModeARowsAssignHandsThatShipmentOverAndReloadsOnlyWhenOneWasHanded) {
    SellerModeOff restore;
    BusinessTerms::setSeller(true);
    backend.on("GET", u"/api/v1/seller/carriers"_s).reply(200, R"({"data":{"carriers":[{"id":"c1","name":"Aramex"}]}})");
    FakeRoute& handovers = backend.on("POST", u"/api/v1/seller/handovers"_s);
    // Answers are used in order: the first handover moves nothing, the second moves one shipment.
    handovers.reply(200, R"({"data":{"handed":0}})").reply(200, R"({"data":{"handed":1}})");
    ShipmentManagementScreen& screen = open(UserRole::admin);
    const QList<Shipment> rows = table().page->rows;
    // Rows 1 and 2 are selected while row 0 is handed over, so a request that took the selection
    // instead of the row would show in the body.
    screen.toggleShipmentSelection(rows[1]);
    screen.toggleShipmentSelection(rows[2]);
    // The first row's assign and a carrier chosen; the result closed once it reads `title`.
    const auto handFirstRowOver = [&](const QString& title) {
        ASSERT_TRUE(waitUntil([&] { return screen.findChild<AppActionCluster*>(u"shipment-row-actions"_s); }));
        runMenuEntry(u"shipment-row-actions"_s, u"Assign Carrier"_s);
        AppDialog* chooser = dialog();
        ASSERT_NE(chooser, nullptr);
        click(chooser, u"carrier-choice-c1"_s);
        AppDialog* result = dialogTitled(title);
        ASSERT_NE(result, nullptr);
        click(result, u"handover-result-done"_s);
    };
    // The page reads that followed each handover, up to the next one: a reload after the first lands
    // before the second is sent.
    const auto pageReadsAfterEachHandover = [&] {
        // Each handover opens a new counter and later page reads raise the last one; reads before
        // the first handover are skipped. POST, POST, GET gives {0, 1}, while a wrong reload after
        // the first, POST, GET, POST, GET, would give {1, 1}.
        QList<int> reads;
        for (const RecordedRequest& sent : backend.requests()) {
            if (sent.method == "POST" && sent.path == u"/api/v1/seller/handovers"_s)
                reads << 0;
            else if (!reads.isEmpty() && sent.method == "GET" && sent.path == u"/api/v1/shipments"_s)
                ++reads.last();
        }
        return reads;
    };

    handFirstRowOver(u"No orders were handed over"_s);
    // An ASSERT inside the lambda returns only from the lambda, so the test has to stop here
    // itself.
    if (HasFatalFailure()) return;
    handFirstRowOver(u"1 orders handed to Aramex"_s);
    if (HasFatalFailure()) return;
    EXPECT_TRUE(waitUntil([&] { return pageReadsAfterEachHandover() == QList<int>{0, 1} && !table().isLoading; }))
        << "only the handover that handed one read the page again";
    // The rows selected at the start were not the one handed over, yet the successful handover
    // clears them as well.
    EXPECT_TRUE(screen.selectedIds().isEmpty());
    const QList<RecordedRequest> sent = backend.requestsTo("POST", u"/api/v1/seller/handovers"_s);
    ASSERT_EQ(sent.size(), 2);
    for (const RecordedRequest& request : sent)
        EXPECT_THAT(jsonOf(request.body), JsonIs(R"({"carrier_id":"c1","shipment_ids":["p1-0"]})"));
}
