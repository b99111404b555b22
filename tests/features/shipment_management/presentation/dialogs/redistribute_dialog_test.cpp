/*
 * Exercises the rules for sending returned shipments out again, and the dialog that asks for a
 * note before doing so. The rule tests call plain functions with tables of statuses, roles and
 * results. The dialog tests queue replies on the fake backend, start the dialog as a task, type
 * and click in it, and then await the task for a yes-or-no result. Replies have to be registered
 * before the confirm click, and the dialog has to be answered before its task is awaited. The
 * final report is read from the window's snackbar, as the dialog is finished by then.
 */
#include "features/shipment_management/presentation/dialogs/redistribute_dialog.h"
#include "features/shipment_management/presentation/dialogs/single_shipment_dialog_fixture.h"
#include "support/reply_gate.h"
#include "support/scoped_language.h"

#include <QtWidgets/QLabel>
#include <QtWidgets/QPlainTextEdit>

using namespace tarvo;

namespace {

using S = ShipmentStatus;

// The status is spliced into the JSON as it stands, so it must need no escaping. The temporary
// QByteArray lives until the full expression ends, which keeps the constData() pointer valid
// during the shipmentRow call.
Shipment shipmentIn(const QString& id, const char* status) {
    return Shipment::fromJson(shipmentRow(id, (QByteArray(R"({"status":")") + status + "\"}").constData()));
}

class RedistributeDialogTest : public SingleShipmentDialogTest {
protected:
    ScopedLanguage english{u"en"_s};

    // Takes the last toast found under the window, so a test reads the newest entry of that list.
    // With no toast it gives a null string, which makes a comparison with expected text fail
    // instead of crashing.
    QString windowSnack() const {
        const QList<SnackbarToast*> toasts = window->findChildren<SnackbarToast*>();
        return toasts.isEmpty() ? QString() : toasts.last()->message();
    }
};

}  // namespace

TEST(RedistributeRules, OnlyReturnsQualifyAndOnlyStaffRolesMayRedistribute) {
    // Walks the enum by number, which relies on the statuses running from 0 without gaps and on
    // damaged being the last. A status added after damaged would not be covered until this bound
    // moves.
    for (int i = 0; i <= static_cast<int>(S::damaged); ++i) {
        const auto status = static_cast<S>(i);
        Shipment shipment;
        shipment.status = status;
        EXPECT_EQ(isRedistributable(shipment), status == S::returned || status == S::returnInWarehouse)
            << shipmentStatusDbValue(status).toStdString();
    }
    const struct {
        std::optional<UserRole> role;
        bool may;
    } cases[] = {
        {UserRole::platformOwner, true}, {UserRole::admin, true},           {UserRole::operation, true},
        {UserRole::hubManager, true},    {UserRole::customerService, true}, {UserRole::finance, false},
        {UserRole::merchant, false},     {UserRole::courier, false},        {UserRole::employee, false},
        {std::nullopt, false},
    };
    for (const auto& c : cases) EXPECT_EQ(canRedistributeReturns(c.role), c.may);
}

TEST(RedistributeRules, ReportCountsWhatWentBackThenListsWhatStayed) {
    ScopedLanguage english(u"en"_s);
    const struct {
        const char* name;
        ShipmentRedistributionResult result;
        QString report;
    } cases[] = {
        {"all back", {2, {}}, u"Redistributed: 2"_s},
        {"some stayed",
         {2, {{u"closed"_s, u"AWB-9"_s}, {u"no courier"_s, std::nullopt}}},
         u"Redistributed: 2\nStayed returns: 2\nAWB-9: closed\nno courier"_s},
        {"none back", {0, {{u"closed"_s, u"AWB-9"_s}}}, u"Stayed returns: 1\nAWB-9: closed"_s},
    };
    // In "some stayed" two went back and two stayed: the failure with a number prints as "AWB-9:
    // closed", the one without prints its bare reason. With zero redistributed, the first line is
    // dropped altogether rather than showing 0.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(redistributionReport(c.result), c.report);
    }
}

TEST_F(RedistributeDialogTest, SendsOnlyTheReturnsAfterANoteAndRetriesAfterAFailure) {
    // Holds back the second reply so that the dialog can be inspected while the retry is still in
    // flight.
    ReplyGate second;
    backend.on("POST", u"/api/v1/shipments/redistribute"_s)
        .reply(422, R"({"message":"down"})")
        .reply(
            FakeReply(
                200, R"({"data":{"redistributed":["a","b"],"failed":[{"tracking_number":"AWB-c","reason":"closed"}]}})")
                .heldBy(second));
    // Returns and delivered shipments are interleaved, so the test also shows that filtering keeps
    // the order a, b, c. Five selected minus three returns gives the "2" in the left-out text.
    auto task = showRedistributeDialog(
        window.get(), {shipmentIn(u"a"_s, "returned"), shipmentIn(u"d1"_s, "delivered"), shipmentIn(u"b"_s, "returned"),
                       shipmentIn(u"d2"_s, "delivered"), shipmentIn(u"c"_s, "return_in_warehouse")});
    AppDialog* open = dialog();
    ASSERT_NE(open, nullptr);
    EXPECT_TRUE(find(open, "redistribute-with-courier")->isVisible());
    EXPECT_TRUE(find(open, "redistribute-at-branch")->isVisible());
    EXPECT_EQ(find<QLabel>(open, "redistribute-left-out")->text(),
              u"2 of the selected shipments are not returns and stay as they are."_s);
    auto* error = find<QLabel>(open, "redistribute-error");
    // Seven characters as typed but three once trimmed, so the minimum of four must be measured on
    // the trimmed text.
    typeText(find(open, "redistribute-note"), u"  yes  "_s);
    click(open, u"redistribute-confirm"_s);
    EXPECT_EQ(error->text(), u"Write what the customer said (at least 4 characters)."_s);
    EXPECT_TRUE(writes().isEmpty());

    typeText(find(open, "redistribute-note"), u"  yes please  "_s, Typing::replace);
    click(open, u"redistribute-confirm"_s);
    // The label already shows the validation message, so waiting for visibility alone could pass
    // before the server's answer arrives.
    ASSERT_TRUE(waitUntil([&] {
        return error->isVisible() && error->text() != u"Write what the customer said (at least 4 characters)."_s;
    }));
    EXPECT_EQ(error->text(), u"down"_s);
    // The field keeps the text exactly as typed, spaces included; trimming shows up in the request
    // body alone.
    EXPECT_EQ(find<QPlainTextEdit>(open, "redistribute-note")->toPlainText(), u"  yes please  "_s);
    click(open, u"redistribute-confirm"_s);
    ASSERT_TRUE(backend.waitForRequest(2));
    EXPECT_FALSE(error->isVisible()) << "the second try clears the error";
    // The task cannot finish while the gate is shut, so the release has to come before the wait.
    // The result is true because two shipments went back.
    second.release();
    EXPECT_TRUE(waitForTask(std::move(task)));
    EXPECT_THAT(bodyOf(u"/api/v1/shipments/redistribute"_s), JsonIs(R"({"ids":["a","b","c"],"note":"yes please"})"));
    EXPECT_EQ(windowSnack(), u"Redistributed: 2\nStayed returns: 1\nAWB-c: closed"_s);
}

TEST_F(RedistributeDialogTest, OneReturnIsNamedByItsNumberAndFailuresOnlyAskForNoRefresh) {
    // The reply has no "redistributed" list, and its second failure is a bare string instead of an
    // object. The report below counts one stayed shipment, so the string entry is skipped and the
    // missing list reads as zero.
    backend.on("POST", u"/api/v1/shipments/redistribute"_s)
        .reply(200, R"({"data":{"failed":[{"reason":"closed"},"skipped"]}})");
    auto task = showRedistributeDialog(window.get(), {shipmentIn(u"a"_s, "return_in_warehouse")});
    AppDialog* open = dialog();
    ASSERT_NE(open, nullptr);
    // The absent labels are looked up with findChild, which returns null when nothing matches. A
    // lone return in the warehouse gives neither a courier line nor a left-out line.
    EXPECT_EQ(open->findChild<QLabel*>(u"redistribute-with-courier"_s), nullptr);
    EXPECT_TRUE(find(open, "redistribute-at-branch")->isVisible());
    EXPECT_EQ(open->findChild<QLabel*>(u"redistribute-left-out"_s), nullptr);
    // Exactly four characters, the shortest note that passes.
    typeText(find(open, "redistribute-note"), u"sure"_s);
    click(open, u"redistribute-confirm"_s);
    // False although the request succeeded: nothing went back, so the caller has nothing to
    // refresh.
    EXPECT_FALSE(waitForTask(std::move(task)));
    EXPECT_EQ(windowSnack(), u"Stayed returns: 1\nclosed"_s);
}

TEST_F(RedistributeDialogTest, NoReturnsOrACancelledDialogSendNothing) {
    // With no return in the selection the task ends by itself with false, and the explanation
    // appears on the window.
    EXPECT_FALSE(waitForTask(showRedistributeDialog(window.get(), {shipmentIn(u"d"_s, "delivered")})));
    EXPECT_EQ(windowSnack(), u"Redistribution is for returned shipments only."_s);
    auto task = showRedistributeDialog(window.get(), {shipmentIn(u"a"_s, "returned")});
    AppDialog* open = dialog();
    ASSERT_NE(open, nullptr);
    // The note is valid, so cancelling is the one thing that keeps the request from being sent.
    typeText(find(open, "redistribute-note"), u"wants it"_s);
    click(open, u"redistribute-cancel"_s);
    EXPECT_FALSE(waitForTask(std::move(task)));
    EXPECT_TRUE(writes().isEmpty());
}
