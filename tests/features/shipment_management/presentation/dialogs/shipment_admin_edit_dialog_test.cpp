/*
 * Drives the administrator's edit form for one shipment against a fake backend. The fixture
 * registers the courier list, openEdit starts the dialog on a stored shipment, and the tests
 * change fields, save or dismiss, and then await the task. A save yields a change report after up
 * to three ordered writes, while a dismissed dialog yields nullopt. Courier and zone lists fill in
 * after the dialog opens, so tests that depend on them wait for the entries first.
 */
#include "core/widgets/buttons/app_button.h"
#include "features/shipment_management/presentation/dialogs/shipment_admin_edit_dialog.h"
#include "features/shipment_management/presentation/dialogs/single_shipment_dialog_fixture.h"
#include "support/scoped_language.h"

#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPlainTextEdit>

using namespace tarvo;

namespace {

// Amounts and weight are strings while the zone and the attempts are numbers, so the form has to
// read both kinds. Several tests below assert these exact values, so changing one here means
// changing those expectations too.
const char* editedShipment = R"({"status":"in_warehouse","courier_id":"c1","customer_phone":"0100","city":"Giza",
    "zone_id":4,"amount_to_collect":"250","shipping_cost":"40","weight":"1.5","service_type":"zazudiz",
    "max_delivery_attempts":3,"admin_notes":"fragile"})";

class ShipmentAdminEditDialogTest : public SingleShipmentDialogTest {
protected:
    ScopedLanguage english{u"en"_s};

    // The base fixture is set up first, then the courier reply is registered, because the dialog
    // asks for the list once a test opens it.
    void SetUp() override {
        SingleShipmentDialogTest::SetUp();
        backend.on("GET", u"/api/v1/couriers"_s)
            .reply(200, R"({"data":[{"id":"c1","full_name":"Omar"},{"id":"c2","full_name":"Hany"}]})");
    }

    // Returns the running task without awaiting it: the caller drives the dialog and awaits the
    // task last. The default shipment has a courier and a zone; a test can pass other JSON to
    // leave them out.
    QCoro::Task<std::optional<ShipmentChangeReport>> openEdit(const char* shipment = editedShipment) {
        return showShipmentAdminEditDialog(window.get(), dialogShipment(shipment), dialogTestZones);
    }
    // Reaches the form widget inside the dialog frame, for state such as chosenStatus that is read
    // from the form itself.
    static ShipmentAdminEditDialog* form(AppDialog* open) {
        return findByKey<ShipmentAdminEditDialog>(open, u"admin-edit-dialog"_s);
    }
};

}  // namespace

TEST_F(ShipmentAdminEditDialogTest, StartsFromTheShipmentAndFollowsTheDirectories) {
    auto task = openEdit();
    AppDialog* open = dialog();
    ASSERT_NE(open, nullptr);
    // Stored "250" is shown as 250.00 and "1.5" as 1.50, both with two decimals, while the
    // attempts stay a whole number.
    EXPECT_EQ(find<QLineEdit>(open, "admin-edit-cod")->text(), u"250.00"_s);
    EXPECT_EQ(find<QLineEdit>(open, "admin-edit-weight")->text(), u"1.50"_s);
    EXPECT_EQ(find<QLineEdit>(open, "admin-edit-attempts")->text(), u"3"_s);
    EXPECT_EQ(find<QPlainTextEdit>(open, "admin-edit-notes")->toPlainText(), u"fragile"_s);
    EXPECT_EQ(find<QComboBox>(open, "admin-edit-service")->currentText(), u"Zazudiz"_s);
    EXPECT_EQ(find<QComboBox>(open, "admin-edit-merchant")->currentText(), u"Shop"_s);
    // Three entries are Unassigned plus the two couriers from the reply, so the count tells that
    // the list has arrived.
    ASSERT_TRUE(waitUntil([&] { return find<QComboBox>(open, "admin-edit-courier")->count() == 3; }));
    EXPECT_EQ(itemTexts(find<QComboBox>(open, "admin-edit-courier")),
              (QStringList{u"Unassigned"_s, u"Omar"_s, u"Hany"_s}));
    EXPECT_EQ(find<QComboBox>(open, "admin-edit-courier")->currentText(), u"Omar"_s);
    ASSERT_TRUE(
        waitUntil([&] { return find<QComboBox>(open, "admin-edit-zone")->currentText() == u"Cairo - 45.00"_s; }));
    // The shipment's present status is not among the three choices, so nothing is preselected and
    // the index stays at -1.
    EXPECT_EQ(find<QComboBox>(open, "admin-edit-status")->count(), 3) << "processing, lost and damaged";
    EXPECT_EQ(find<QComboBox>(open, "admin-edit-status")->currentIndex(), -1);
    EXPECT_TRUE(unnamedControls(open).isEmpty()) << unnamedControls(open).join(u", "_s).toStdString();
    open->dismiss();
    EXPECT_EQ(waitForTask(std::move(task)), std::nullopt);
}

TEST_F(ShipmentAdminEditDialogTest, ANewCourierSendsTheShipmentOutInTheOrderCourierFieldsStatus) {
    backend.on("POST", u"/api/v1/shipments/s1/assign-courier"_s).reply(200, R"({"data":{}})");
    backend.on("POST", u"/api/v1/shipments/s1/admin-update"_s).reply(200, R"({"data":{}})");
    backend.on("POST", u"/api/v1/shipments/s1/status"_s).reply(200, R"({"data":{"changed":true}})");
    auto task = openEdit();
    AppDialog* open = dialog();
    ASSERT_NE(open, nullptr);
    auto* couriers = find<QComboBox>(open, "admin-edit-courier");
    ASSERT_TRUE(waitUntil([&] { return couriers->count() == 3; }));
    // Picking a courier also picks the status, as the next check shows without the status box
    // being touched.
    pick(couriers, u"c2"_s);
    EXPECT_EQ(form(open)->chosenStatus(), ShipmentStatus::outForDelivery);
    // The empty id stands for Unassigned. It does not undo the status that the earlier pick set.
    pick(couriers, QString());
    EXPECT_EQ(form(open)->chosenStatus(), ShipmentStatus::outForDelivery) << "Unassigned keeps the chosen status";
    // Goes back to c2, because the save below must carry a courier id for the assign request.
    pick(couriers, u"c2"_s);
    typeText(find(open, "admin-edit-name"), u" Mona Ali "_s, Typing::replace);
    // The comma is a thousands separator: "1,500" has to reach the server as 1500.0, and
    // "1,250.50" as 1250.5.
    typeText(find(open, "admin-edit-cod"), u"1,500"_s, Typing::replace);
    typeText(find(open, "admin-edit-fee"), u"1,250.50"_s, Typing::replace);
    click(open, u"admin-edit-save"_s);
    const std::optional<ShipmentChangeReport> report = waitForTask(std::move(task));
    ASSERT_TRUE(report);
    EXPECT_EQ(report->message, u"Shipment details updated"_s);
    // Compares the whole list, so an extra, missing or reordered write fails the test.
    EXPECT_EQ(writes(),
              (QStringList{u"POST /api/v1/shipments/s1/assign-courier"_s, u"POST /api/v1/shipments/s1/admin-update"_s,
                           u"POST /api/v1/shipments/s1/status"_s}));
    EXPECT_THAT(bodyOf(u"/api/v1/shipments/s1/assign-courier"_s), JsonIs(R"({"courier_id":"c2"})"));
    // Untouched fields travel too: city, zone, service and attempts come back with the values the
    // form was opened with, next to the edited name and amounts.
    const Json fields = bodyOf(u"/api/v1/shipments/s1/admin-update"_s);
    EXPECT_EQ(fields["customer_name"], "Mona Ali");
    EXPECT_EQ(fields["customer_city"], "Giza");
    EXPECT_EQ(fields["zone_id"], 4);
    EXPECT_EQ(fields["service_type"], "zazudiz");
    EXPECT_EQ(fields["max_delivery_attempts"], 3);
    EXPECT_EQ(fields["amount_to_collect"], 1500.0);
    EXPECT_EQ(fields["shipping_cost"], 1250.5);
    // The note of the status change is the text of the admin notes field, here still the stored
    // "fragile".
    EXPECT_THAT(bodyOf(u"/api/v1/shipments/s1/status"_s), JsonIs(R"({"status":"out_for_delivery","note":"fragile"})"));
}

TEST_F(ShipmentAdminEditDialogTest, RefusesIncompleteFieldsWithoutARequest) {
    // A null string clears the field. "inf" is a value that number parsing can accept as a double,
    // and "1e9" is exponent notation; neither may pass as an amount. Attempts must be a whole
    // number of at least one, so 0 and 2.5 both fail.
    const struct {
        const char* key;
        QString typed;
    } cases[] = {
        {"admin-edit-name", u"  "_s},  {"admin-edit-phone", {}},        {"admin-edit-city", u" "_s},
        {"admin-edit-address", {}},    {"admin-edit-cod", u"abc"_s},    {"admin-edit-fee", u"inf"_s},
        {"admin-edit-weight", {}},     {"admin-edit-attempts", u"0"_s}, {"admin-edit-attempts", u"2.5"_s},
        {"admin-edit-cod", u"-500"_s}, {"admin-edit-fee", u"-5"_s},     {"admin-edit-cod", u"1e9"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        // A new dialog for each case keeps the other fields valid, so the refusal can be put down
        // to the one field just changed.
        auto task = openEdit();
        AppDialog* open = dialog();
        ASSERT_NE(open, nullptr);
        QWidget* field = find(open, c.key);
        typeText(field, c.typed, Typing::replace);
        click(open, u"admin-edit-save"_s);
        EXPECT_EQ(snack(open), u"Review shipment fields before saving"_s);
        open->dismiss();
        EXPECT_EQ(waitForTask(std::move(task)), std::nullopt);
    }
    // Checked after the loop, so it covers all the cases together.
    EXPECT_TRUE(writes().isEmpty());
}

TEST_F(ShipmentAdminEditDialogTest, AFailedSaveKeepsTheDialogWithWhatWasTypedAndTheFriendlyMessage) {
    // No courier is picked in this test, so the details update is the write that meets the
    // failure.
    backend.on("POST", u"/api/v1/shipments/s1/admin-update"_s).reply(422, R"({"message":"The phone is invalid."})");
    auto task = openEdit();
    AppDialog* open = dialog();
    ASSERT_NE(open, nullptr);
    typeText(find(open, "admin-edit-phone"), u"01234"_s, Typing::replace);
    click(open, u"admin-edit-save"_s);
    auto* error = find<QLabel>(open, "admin-edit-error");
    // The failure arrives asynchronously. The label becoming visible is the signal that the reply
    // was handled, so the checks below have to follow it.
    ASSERT_TRUE(waitUntil([&] { return error->isVisible(); }));
    EXPECT_EQ(error->text(), u"The phone is invalid."_s);
    EXPECT_TRUE(open->isVisible());
    EXPECT_EQ(find<QLineEdit>(open, "admin-edit-phone")->text(), u"01234"_s);
    // Save must be usable again after the failure, or the user could not correct the phone and
    // retry.
    EXPECT_TRUE(find<AppButton>(open, "admin-edit-save")->isEnabled());
    // No status was picked and the details update failed, so the status endpoint must see no
    // request.
    EXPECT_TRUE(backend.requestsTo("POST", u"/api/v1/shipments/s1/status"_s).isEmpty());
    open->dismiss();
    EXPECT_EQ(waitForTask(std::move(task)), std::nullopt);
}

TEST_F(ShipmentAdminEditDialogTest, RateQuotesTheChosenZoneWithStoredValuesForUnreadableFields) {
    backend.on("GET", u"/api/v1/pricing/quote"_s).reply(200, R"({"data":{"final_cost":"55.5"}})");
    auto task = openEdit();
    AppDialog* open = dialog();
    ASSERT_NE(open, nullptr);
    auto* rate = find<AppButton>(open, "admin-edit-rate");
    EXPECT_TRUE(rate->isEnabled());
    // "lots" cannot be read as a number, so the quote falls back to the stored 250. The weight is
    // typed as an Arabic-Indic digit, which is readable and must be sent as 2 rather than replaced
    // by the stored 1.5.
    typeText(find(open, "admin-edit-cod"), u"lots"_s, Typing::replace);
    typeText(find(open, "admin-edit-weight"), u"٢"_s, Typing::replace);
    click(rate);
    auto* fee = find<QLineEdit>(open, "admin-edit-fee");
    // The quoted "55.5" lands in the fee field as 55.50, which also shows that the reply has been
    // handled.
    ASSERT_TRUE(waitUntil([&] { return fee->text() == u"55.50"_s; }));
    const RecordedRequest quote = backend.requestsTo("GET", u"/api/v1/pricing/quote"_s).first();
    // Compared as numbers, so the check does not depend on how many decimals the query carries.
    EXPECT_EQ(quote.queryValue(u"cod"_s).toDouble(), 250) << "the shipment's own amount";
    EXPECT_EQ(quote.queryValue(u"weight"_s).toDouble(), 2);
    EXPECT_EQ(quote.queryValue(u"zone_id"_s), u"4"_s);
    EXPECT_EQ(quote.queryValue(u"merchant_id"_s), u"m1"_s);
    open->dismiss();
    EXPECT_EQ(waitForTask(std::move(task)), std::nullopt);

    // This JSON names no zone. A quote needs one, so the rate button has to stay disabled.
    auto zoneless = openEdit(R"({"status":"in_warehouse"})");
    open = dialog();
    ASSERT_NE(open, nullptr);
    EXPECT_FALSE(find<AppButton>(open, "admin-edit-rate")->isEnabled()) << "no zone chosen";
    open->dismiss();
    EXPECT_EQ(waitForTask(std::move(zoneless)), std::nullopt);
}
