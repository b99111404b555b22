/*
 * Drives the sales commission page through its widgets and checks both what it shows and which
 * requests it sends. open() scripts the agent and entry lists, signs in, drops the lists held by
 * the providers and waits until both have reached the page. Tests then click, type and compare
 * request counts with the count taken before the action, because the backend keeps a record of
 * every request since the start. Saving an agent runs through a dialog that may be gone after
 * success, so it is held by a guarded pointer.
 */
#include "features/admin/presentation/screens/sales_commission_screen.h"

#include "core/widgets/buttons/app_button.h"
#include "core/widgets/data_table/premium_data_table.h"
#include "core/widgets/dialogs/app_dialog.h"
#include "core/widgets/text/themed_text.h"
#include "features/admin/courier_fleet_fixture.h"
#include "features/admin/presentation/providers/sales_commission_provider.h"
#include "support/json_assertions.h"

#include <QtCore/QPointer>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QTableView>

using namespace tarvo;

namespace {

const QString agentsPath = u"/api/v1/sales-agents"_s;
const QString entriesPath = u"/api/v1/sales-commissions"_s;
// One entry for each status, with a different amount each, so a sum that picked the wrong status
// would show. Only e1 carries shipment, merchant and agent; the other rows must do without them.
const char* const fourEntryAnswer = R"({"data":[
    {"id":"e1","status":"pending","commission_amount":10,"commission_base_amount":100,
     "shipment":{"tracking_number":"AWB-1"},"merchant":{"store_name":"Blue Shop"},"sales_agent":{"full_name":"Sara"},
     "delivered_at":"2025-03-07T22:15:00Z"},
    {"id":"e2","status":"approved","commission_amount":5},
    {"id":"e3","status":"paid","commission_amount":7},
    {"id":"e4","status":"cancelled","commission_amount":3}]})";
const char* const oneAgent = R"({"data":[{"id":"a1","full_name":"Sara Adel","phone":"0100","company_id":"co1"}]})";

class SalesCommissionScreenTest : public CourierFleetTest {
protected:
    SalesCommissionScreen* page = nullptr;

    // The replies have to be registered before the page is shown, because the page asks for its
    // lists then.
    void open(const char* entries = fourEntryAnswer, QSize size = {1200, 900}) {
        backend.on("GET", agentsPath).reply(200, oneAgent);
        backend.on("GET", entriesPath).reply(200, entries);
        ProviderContainer& scope = signInWithHubs(UserRole::admin);
        // Drops whatever the container already holds for the three lists, so that the page reads
        // them from the replies above.
        for (const auto* provider : {&salesAgentsProvider, &salesCommissionEntriesProvider, &salesAssignmentsProvider})
            scope.invalidate(*provider);
        page = &show(new SalesCommissionScreen, size);
        // Waiting for a sum and for the agent's tile means both lists are in before a test counts
        // requests or clicks.
        shownByKey(page, u"sales-sum-pending"_s);
        shownByKey(page, u"sales-agent-a1"_s);
    }
    // The value's key is looked up inside the card named by key, since each card has a value of
    // that name.
    QString sum(const char* key) const {
        return findByKey<ThemedText>(findByKey<QWidget>(page, QString::fromLatin1(key)), u"sales-summary-value"_s)->text();
    }
    // A hidden table counts as 0 rows, whatever its model still holds.
    int ledgerRows() const {
        auto* table = findByKey<PremiumDataTable>(page, u"sales-ledger-table"_s);
        return table->isVisibleTo(page) ? table->tableView()->model()->rowCount() : 0;
    }
    int reads(const QString& path) const { return int(backend.requestsTo("GET", path).size()); }
};

}  // namespace

TEST_F(SalesCommissionScreenTest, TheSummaryAddsEveryEntryByStatusAndTheLedgerFollowsItsFilter) {
    open();
    // Only the start is compared, so whatever follows the amount does not matter.
    EXPECT_TRUE(sum("sales-sum-pending").startsWith(u"10"_s));
    EXPECT_TRUE(sum("sales-sum-approved").startsWith(u"5"_s));
    EXPECT_TRUE(sum("sales-sum-paid").startsWith(u"7"_s));
    EXPECT_TRUE(sum("sales-sum-cancelled").startsWith(u"3"_s));
    EXPECT_EQ(backend.requestsTo("GET", entriesPath)[0].queryValue(u"limit"_s), u"500"_s);
    struct Step {
        const char* segment;
        LedgerFilter filter;
        int rows;
    };
    // The page starts on open, so the steps leave it first and come back to it last; every click
    // therefore changes the filter. Open covers the pending and the approved entry, hence 2 rows.
    const Step steps[] = {{"ledger-filter-paid", LedgerFilter::paid, 1},
                          {"ledger-filter-all", LedgerFilter::all, 4},
                          {"ledger-filter-open", LedgerFilter::open, 2}};
    EXPECT_EQ(page->ledgerFilter(), LedgerFilter::open);
    EXPECT_EQ(ledgerRows(), 2);
    for (const Step& step : steps) {
        SCOPED_TRACE(step.segment);
        click(page, QString::fromLatin1(step.segment));
        EXPECT_EQ(page->ledgerFilter(), step.filter);
        EXPECT_EQ(ledgerRows(), step.rows);
    }
    // The sums stay those of every entry.
    EXPECT_TRUE(sum("sales-sum-paid").startsWith(u"7"_s));
    EXPECT_TRUE(findByKey<QWidget>(page, u"sales-no-assignments"_s)->isVisible());
}

TEST_F(SalesCommissionScreenTest, AStatusButtonSaysTheChangeIsNotAvailableAndReadsTheEntriesAgain) {
    // A single pending entry, so each status button exists once. In the four-entry list the
    // approved row would offer paid and cancelled as well, and the keys would be ambiguous.
    open(R"({"data":[{"id":"e1","status":"pending","commission_amount":10}]})");
    const int before = reads(entriesPath);
    QWidget* approve = shownByKey(page, u"ledger-approved"_s);
    EXPECT_TRUE(shownByKey(page, u"ledger-paid"_s));
    EXPECT_TRUE(shownByKey(page, u"ledger-cancelled"_s));
    click(approve);
    EXPECT_EQ(lastSnack(), u"Changing a commission's status is not available yet."_s);
    // The click reads the list again although nothing was changed on the server.
    ASSERT_TRUE(waitUntil([&] { return reads(entriesPath) == before + 1; }));
    EXPECT_TRUE(backend.requestsTo("POST", entriesPath).isEmpty());
}

TEST_F(SalesCommissionScreenTest, ANewAgentIsPostedAndAnExistingOneOpensReadOnly) {
    // The two replies are used up in order: the first valid save is refused with 422, the second
    // succeeds. The save with a blank name must not reach the backend, or it would take the 422.
    backend.on("POST", agentsPath).reply(422, R"({"message":"Phone taken"})").reply(200, R"({"data":{"id":"a2"}})");
    open();
    click(findByKey<QWidget>(page, u"sales-agent-a1"_s));
    // QPointer turns null when the dialog is deleted, so the later checks hold whether closing
    // deletes the dialog or just hides it.
    QPointer<AppDialog> dialog = waitForOpenDialog(*page->window());
    ASSERT_TRUE(dialog);
    EXPECT_EQ(findByKey<QLineEdit>(dialog, u"agent-name"_s)->text(), u"Sara Adel"_s);
    EXPECT_FALSE(findByKey<QLineEdit>(dialog, u"agent-name"_s)->isEnabled());
    EXPECT_FALSE(dialog->findChild<QWidget*>(u"agent-save"_s)) << "an existing agent is never posted as a new one";
    click(dialog, u"agent-cancel"_s);
    ASSERT_TRUE(waitUntil([&] { return !dialog || !dialog->isVisible(); }));

    const int agentReads = reads(agentsPath);
    click(page, u"sales-add"_s);
    dialog = waitForOpenDialog(*page->window());
    ASSERT_TRUE(dialog);
    // Three blanks are not a name: the dialog reports the error itself and posts nothing.
    typeText(findByKey<QLineEdit>(dialog, u"agent-name"_s), u"   "_s);
    click(dialog, u"agent-save"_s);
    EXPECT_EQ(findByKey<QLabel>(dialog, u"agent-name-error"_s)->text(), u"Representative name is required"_s);
    EXPECT_TRUE(backend.requestsTo("POST", agentsPath).isEmpty());
    typeText(findByKey<QLineEdit>(dialog, u"agent-name"_s), u" Omar "_s, Typing::replace);
    click(dialog, u"agent-save"_s);
    // The request is recorded before its answer has been handled. Waiting for isSaving() to end as
    // well makes sure the failure has been dealt with before the dialog is checked and save is
    // clicked again.
    ASSERT_TRUE(waitUntil([&] { return backend.requestsTo("POST", agentsPath).size() == 1 && !page->isSaving(); }));
    EXPECT_TRUE(dialog->isVisible()) << "a failure keeps the dialog open";
    EXPECT_FALSE(lastSnack().isEmpty());
    // Saves again without typing anything, so the body checked below also shows that the refused
    // attempt kept the input.
    click(dialog, u"agent-save"_s);
    ASSERT_TRUE(
        waitUntil([&] { return backend.requestsTo("POST", agentsPath).size() == 2 && (!dialog || !dialog->isVisible()); }));
    // The name typed as " Omar " is sent trimmed, fields left empty are sent as null, and a new
    // agent is active unless told otherwise.
    EXPECT_THAT(backend.requestsTo("POST", agentsPath)[1].body,
                JsonIs(R"({"company_id":"co1","full_name":"Omar","phone":null,"email":null,"notes":null,"is_active":true})"));
    EXPECT_EQ(lastSnack(), u"Sales representative saved successfully"_s);
    ASSERT_TRUE(waitUntil([&] { return reads(agentsPath) == agentReads + 1; }));
}

TEST_F(SalesCommissionScreenTest, TheRefreshReadsTheListsAgainAndANarrowPageStacksTheSums) {
    open(fourEntryAnswer, {600, 900});
    const int agents = reads(agentsPath);
    const int entries = reads(entriesPath);
    page->refreshAll();
    // Both lists must be asked for exactly once more.
    ASSERT_TRUE(waitUntil([&] { return reads(agentsPath) == agents + 1 && reads(entriesPath) == entries + 1; }));
    QWidget* pending = shownByKey(page, u"sales-sum-pending"_s);
    QWidget* approved = shownByKey(page, u"sales-sum-approved"_s);
    // mapTo() brings both cards into the page's coordinates; their own y values would be relative
    // to their parents. Stacked means approved lies below pending.
    EXPECT_GT(approved->mapTo(page, QPoint()).y(), pending->mapTo(page, QPoint()).y());
}

TEST_F(SalesCommissionScreenTest, GalleryImages) {
    // The callback opens a new page whenever the gallery calls it, so each image starts from a
    // fresh screen.
    galleryOf(u"sales_commission_screen"_s, [&]() -> QWidget* {
        open();
        return page;
    });
}
