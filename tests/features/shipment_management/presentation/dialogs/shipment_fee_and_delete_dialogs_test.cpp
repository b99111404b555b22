/*
 * Checks two dialogs that change a single shipment: one lowers its shipping fee, the other deletes
 * it for a stated reason. Each test registers a reply, opens a dialog, types into it and awaits
 * the task, then compares the request body with the input. Refused input leaves the dialog open
 * with a message and sends nothing, so one dialog can go through several bad values before a good
 * one. The last test closes the dialog while its request is still pending.
 */
#include "features/shipment/presentation/providers/shipment_controller.h"
#include "features/shipment_management/presentation/dialogs/dialog_info_row.h"
#include "features/shipment_management/presentation/dialogs/shipment_delete_dialog.h"
#include "features/shipment_management/presentation/dialogs/shipping_discount_dialog.h"
#include "features/shipment_management/presentation/dialogs/single_shipment_dialog_fixture.h"
#include "support/reply_gate.h"
#include "support/scoped_language.h"

using namespace tarvo;

namespace {

class ShipmentFeeAndDeleteDialogsTest : public SingleShipmentDialogTest {
protected:
    ScopedLanguage english{u"en"_s};
};

}  // namespace

TEST_F(ShipmentFeeAndDeleteDialogsTest, DiscountAcceptsUpToTheWholeFeeAndSendsTheLowerFeeWithTheStatusSeen) {
    backend.on("POST", u"/api/v1/shipments/s1/admin-update"_s).reply(200, R"({"data":{}})");
    auto task =
        showShippingDiscountDialog(window.get(), dialogShipment(R"({"status":"in_warehouse","shipping_cost":"40"})"));
    AppDialog* open = dialog();
    ASSERT_NE(open, nullptr);
    EXPECT_EQ(find<DialogInfoRow>(open, "discount-dialog-fee")->value(), u"40 EGP"_s);
    // The fee is 40, so 40.5 is just above the limit. "1e1" would be ten and within the fee, but
    // exponent notation is refused all the same.
    for (const QString& refused : {u"0"_s, u"-5"_s, u"40.5"_s, u"forty"_s, u"1e1"_s}) {
        SCOPED_TRACE(refused.toStdString());
        typeText(find(open, "discount-dialog-amount"), refused, Typing::replace);
        click(open, u"discount-dialog-apply"_s);
        EXPECT_EQ(snack(open), u"Invalid discount amount"_s);
    }
    EXPECT_TRUE(writes().isEmpty());
    // A discount equal to the whole fee is the upper edge and is accepted: 40 - 40 sends a
    // shipping cost of 0.0.
    typeText(find(open, "discount-dialog-amount"), u"40"_s, Typing::replace);
    typeText(find(open, "discount-dialog-reason"), u" loyal merchant "_s);
    click(open, u"discount-dialog-apply"_s);
    const std::optional<ShipmentChangeReport> report = waitForTask(std::move(task));
    ASSERT_TRUE(report);
    EXPECT_EQ(report->message, u"Shipping discount applied"_s);
    // The same sentence goes out as admin_notes and as note, with the reason trimmed and the
    // amount at two decimals. expected_status carries the status of the shipment the dialog was
    // opened with.
    EXPECT_THAT(bodyOf(u"/api/v1/shipments/s1/admin-update"_s),
                JsonIs(R"({"shipping_cost":0.0,"admin_notes":"Shipping discount 40.00 EGP - loyal merchant",
                           "note":"Shipping discount 40.00 EGP - loyal merchant","expected_status":"in_warehouse"})"));
}

TEST_F(ShipmentFeeAndDeleteDialogsTest, ADiscountWithAThousandsCommaTakesThatSumOffTheFee) {
    backend.on("POST", u"/api/v1/shipments/s1/admin-update"_s).reply(200, R"({"data":{}})");
    auto task =
        showShippingDiscountDialog(window.get(), dialogShipment(R"({"status":"in_warehouse","shipping_cost":"2000"})"));
    AppDialog* open = dialog();
    ASSERT_NE(open, nullptr);
    // 2000 - 1500 leaves 500. Were the comma taken for a decimal point, the discount would be 1.5
    // and the fee sent 1998.5.
    typeText(find(open, "discount-dialog-amount"), u"1,500"_s);
    click(open, u"discount-dialog-apply"_s);
    ASSERT_TRUE(waitForTask(std::move(task)));
    EXPECT_EQ(bodyOf(u"/api/v1/shipments/s1/admin-update"_s)["shipping_cost"], 500.0);
}

TEST_F(ShipmentFeeAndDeleteDialogsTest, DeleteNeedsAReasonOfFourCharactersAndSendsItTrimmed) {
    backend.on("POST", u"/api/v1/shipments/bulk-delete"_s).reply(200, R"({"data":{"changed":1}})");
    auto task = showShipmentDeleteDialog(window.get(), dialogShipment("{}"));
    AppDialog* open = dialog();
    ASSERT_NE(open, nullptr);
    // Three characters remain after trimming, one short of the minimum. The later "dupe" has
    // exactly four and passes.
    typeText(find(open, "delete-dialog-reason"), u"  dup  "_s);
    click(open, u"delete-dialog-confirm"_s);
    EXPECT_EQ(snack(open), u"Enter a clear deletion reason"_s);
    EXPECT_TRUE(writes().isEmpty());
    typeText(find(open, "delete-dialog-reason"), u"  dupe  "_s, Typing::replace);
    click(open, u"delete-dialog-confirm"_s);
    const std::optional<ShipmentChangeReport> report = waitForTask(std::move(task));
    ASSERT_TRUE(report);
    EXPECT_EQ(report->message, u"Shipment removed from active operations"_s);
    // The single id travels as a list of one, because the endpoint is the bulk one.
    EXPECT_THAT(bodyOf(u"/api/v1/shipments/bulk-delete"_s), JsonIs(R"({"shipment_ids":["s1"],"reason":"dupe"})"));
}

TEST_F(ShipmentFeeAndDeleteDialogsTest, ClosingBeforeTheAnswerReportsNothing) {
    ReplyGate gate;
    backend.on("POST", u"/api/v1/shipments/bulk-delete"_s)
        .reply(FakeReply(200, R"({"data":{"changed":1}})").heldBy(gate));
    auto task = showShipmentDeleteDialog(window.get(), dialogShipment("{}"));
    AppDialog* open = dialog();
    ASSERT_NE(open, nullptr);
    typeText(find(open, "delete-dialog-reason"), u"duplicate"_s);
    click(open, u"delete-dialog-confirm"_s);
    // Waits until the request has gone out. Dismissing earlier could close the dialog before
    // anything was sent, and the test would miss the case it is about.
    ASSERT_TRUE(backend.waitForRequest());
    open->dismiss();
    // The task ends with nullopt while the reply is still held, so closing the dialog does not
    // wait for the server.
    EXPECT_EQ(waitForTask(std::move(task)), std::nullopt);
    // The controller lives in the root container and outlasts the dialog. Letting it finish here
    // keeps a pending request and its loading state from reaching past the end of the test.
    gate.release();
    EXPECT_TRUE(waitUntil([] { return !rootContainer().read(shipmentControllerProvider).isLoading(); }));
}
