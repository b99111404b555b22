/*
 * Checks the delivery policy form against a fake backend: the defaults it fills in, the limits it
 * applies on saving, and how it behaves when a read or a save fails. A test queues its answers,
 * then open() shows the screen and waits for the first load to end. Saves are read back through
 * puts(), and the fields are then compared with what was sent.
 */
#include "features/admin/presentation/screens/delivery_policy_screen.h"

#include "core/widgets/buttons/app_button.h"
#include "features/admin/courier_fleet_fixture.h"
#include "support/json_assertions.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLineEdit>

using namespace tarvo;

namespace {

const QString policyPath = u"/api/v1/settings/delivery-policy"_s;

class DeliveryPolicyScreenTest : public CourierFleetTest {
protected:
    DeliveryPolicyScreen* page = nullptr;
    // Counts finished loads, failed ones included, so a test can wait for a retry by waiting for
    // 2.
    int loads = 0;

    // Waits for loads to be exactly 1, so the counter must be 0 when this is called.
    void open() {
        signInWithHubs(UserRole::admin);
        page = &show(new DeliveryPolicyScreen, {1100, 900});
        page->onLoaded([this] { ++loads; });
        ASSERT_TRUE(waitUntil([&] { return loads == 1; }));
    }
    QLineEdit* field(const char* key) const { return findByKey<QLineEdit>(page, QString::fromLatin1(key)); }
    QCheckBox* toggle(const char* key) const { return findByKey<QCheckBox>(page, QString::fromLatin1(key)); }
    QList<RecordedRequest> puts() const { return backend.requestsTo("PUT", policyPath); }
};

}  // namespace

TEST_F(DeliveryPolicyScreenTest, AnEmptyPolicyShowsTheDefaultsAndTheCodeFieldsOnlyWithTheCodeSwitch) {
    backend.on("GET", policyPath).reply(200, R"({"data":{}})");
    open();
    EXPECT_FALSE(toggle("policy-otp")->isChecked());
    // isVisibleTo() asks about the page only, so this tells whether the form hides the field.
    EXPECT_FALSE(field("policy-min-amount")->isVisibleTo(page));
    EXPECT_FALSE(toggle("policy-partial")->isVisibleTo(page));
    // The amount and the partial switch already hold their defaults while hidden.
    EXPECT_EQ(field("policy-min-amount")->text(), u"1500"_s);
    EXPECT_EQ(field("policy-geofence")->text(), u"500"_s);
    EXPECT_TRUE(toggle("policy-partial")->isChecked());
    for (const char* key : {"policy-call", "policy-gps", "policy-ndr"}) EXPECT_FALSE(toggle(key)->isChecked()) << key;
    toggle("policy-otp")->click();
    EXPECT_TRUE(field("policy-min-amount")->isVisibleTo(page));
    EXPECT_TRUE(toggle("policy-partial")->isVisibleTo(page));
}

TEST_F(DeliveryPolicyScreenTest, TheSaveSendsTheWholePolicyAndTheFieldsThenShowWhatWasSent) {
    backend.on("GET", policyPath).reply(200, R"({"data":{"otp_min_cod_amount":2500.5,"otp_required_partial":false}})");
    backend.on("PUT", policyPath).reply(200, R"({"data":{}})");
    open();
    // The amount is shown in whole units: 2500.5 is rounded up to 2501, and that is also what the
    // save sends.
    EXPECT_EQ(field("policy-min-amount")->text(), u"2501"_s);
    // Digits only: a sign or an Arabic-Indic digit is not taken.
    typeText(field("policy-geofence"), u"-٢"_s, Typing::replace);
    EXPECT_EQ(field("policy-geofence")->text(), QString());
    // 20 is below the lowest distance accepted, so it is sent as 50. The typed text stays until
    // the save and is then replaced by the sent value.
    typeText(field("policy-geofence"), u"20"_s, Typing::replace);
    toggle("policy-gps")->click();
    click(page, u"policy-save"_s);
    // A request is recorded before its answer has been handled, so the wait also needs isSaving()
    // to fall before the message and the fields are checked.
    ASSERT_TRUE(waitUntil([&] { return puts().size() == 1 && !page->isSaving(); }));
    // The hidden amount and partial flag go with the values they had.
    EXPECT_THAT(puts()[0].body, JsonIs(R"({"otp_enabled":false,"otp_min_cod_amount":2501,"otp_required_partial":false,
        "require_call_before_fail":false,"require_gps_on_delivery":true,"ndr_whatsapp_enabled":false,
        "geofence_warn_meters":50})"));
    EXPECT_EQ(lastSnack(), u"Delivery anti-fraud policy saved"_s);
    EXPECT_EQ(field("policy-geofence")->text(), u"50"_s);
    // The other two corrections: 99999 is cut to the upper limit of 5000, and an emptied amount
    // goes back to the default of 1500 and not to zero.
    typeText(field("policy-geofence"), u"99999"_s, Typing::replace);
    field("policy-min-amount")->clear();
    click(page, u"policy-save"_s);
    ASSERT_TRUE(waitUntil([&] { return puts().size() == 2 && !page->isSaving(); }));
    EXPECT_EQ(jsonOf(puts()[1].body)["geofence_warn_meters"], 5000);
    EXPECT_EQ(jsonOf(puts()[1].body)["otp_min_cod_amount"], 1500);
    EXPECT_EQ(field("policy-geofence")->text(), u"5000"_s);
    EXPECT_EQ(field("policy-min-amount")->text(), u"1500"_s);
    EXPECT_EQ(backend.requestsTo("GET", policyPath).size(), 1) << "the form is not read again";
}

TEST_F(DeliveryPolicyScreenTest, AFailedReadShowsItsMessageWithRetryAndAFailedSaveKeepsTheForm) {
    // The first read fails and the retry succeeds with the code switch on, so a checked switch
    // proves that the second answer reached the form.
    backend.on("GET", policyPath).reply(500, R"({"message":"down"})").reply(200, R"({"data":{"otp_enabled":true}})");
    backend.on("PUT", policyPath).reply(422, R"({"message":"refused"})");
    open();
    // The error takes the place of the card, so no default values can be edited or saved after a
    // failed read.
    EXPECT_TRUE(findByKey<QWidget>(page, u"delivery-policy-error"_s)->isVisible());
    EXPECT_FALSE(findByKey<QWidget>(page, u"delivery-policy-card"_s)->isVisible());
    click(findByKey<QWidget>(page, u"delivery-policy-error"_s), u"app_error_retry"_s);
    ASSERT_TRUE(waitUntil([&] { return loads == 2; }));
    EXPECT_TRUE(toggle("policy-otp")->isChecked());
    typeText(field("policy-min-amount"), u"900"_s, Typing::replace);
    click(page, u"policy-save"_s);
    // Checked straight after the click, while the save is still running: a reload then could
    // overwrite the form being saved.
    EXPECT_FALSE(findByKey<AppButton>(page, u"policy-reload"_s)->isEnabled());
    ASSERT_TRUE(waitUntil([&] { return puts().size() == 1 && !page->isSaving(); }));
    EXPECT_FALSE(lastSnack().isEmpty());
    EXPECT_NE(lastSnack(), u"Delivery anti-fraud policy saved"_s);
    // The typed amount survives the refusal, so the user can save again without entering it anew.
    EXPECT_EQ(field("policy-min-amount")->text(), u"900"_s);
    EXPECT_TRUE(findByKey<AppButton>(page, u"policy-reload"_s)->isEnabled());
}

TEST_F(DeliveryPolicyScreenTest, GalleryImages) {
    backend.on("GET", policyPath).reply(200, R"({"data":{"otp_enabled":true,"require_gps_on_delivery":true}})");
    galleryOf(u"delivery_policy_screen"_s, [&]() -> QWidget* {
        // The builder may run more than once on the same fixture, and open() waits for a count of
        // exactly 1, so the counter starts over each time.
        loads = 0;
        open();
        return page;
    });
}
