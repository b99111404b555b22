/*
 * Checks the delivery policy form in both directions: a stored policy of any shape fills it
 * without failing, and the form gives a body with numbers that are always readable and in range.
 * The two directions treat numbers differently, since loading rounds the amount to a whole number
 * while sending keeps its decimals. The form can also return itself with the values that were
 * sent, so that its texts agree with the body.
 */
#include "features/admin/data/models/delivery_policy.h"

#include "support/json_assertions.h"

#include <gtest/gtest.h>

using namespace tarvo;

TEST(DeliveryPolicyForm, AStoredPolicyFillsTheFormWithItsDefaults) {
    struct Case {
        const char* name;
        const char* policy;
        DeliveryPolicyForm form;
    };
    // Flags are not coerced: the text "true" and the number 1 both leave a flag off, and partial
    // deliveries stay on unless the value is exactly false. The amount 2500.5 rounds up to 2501,
    // but a distance of 750.5 is not rounded and falls back to the default. Fields an expected
    // form doesn't name keep their defaults.
    const Case cases[] = {
        {"empty policy", "{}", DeliveryPolicyForm{}},
        {"not an object", "[1]", DeliveryPolicyForm{}},
        {"flags only when exactly true, partial off only when exactly false",
         R"({"otp_enabled":"true","otp_required_partial":false,"require_call_before_fail":true,
             "require_gps_on_delivery":1,"ndr_whatsapp_enabled":true})",
         {.otpEnabled = false, .otpRequiredPartial = false, .requireCallBeforeFail = true, .ndrWhatsappEnabled = true}},
        {"an amount with a half rounds up", R"({"otp_min_cod_amount":2500.5})", {.minCodAmount = u"2501"_s}},
        {"an amount given as text", R"({"otp_min_cod_amount":"2500.5"})", {.minCodAmount = u"2501"_s}},
        {"an unreadable amount", R"({"otp_min_cod_amount":"lots","geofence_warn_meters":"far"})", DeliveryPolicyForm{}},
        {"Arabic-Indic digits do not read", R"({"otp_min_cod_amount":"٢٠٠"})", DeliveryPolicyForm{}},
        {"a distance as a whole real", R"({"geofence_warn_meters":750.0})", {.geofenceMeters = u"750"_s}},
        {"a distance that is no integer", R"({"geofence_warn_meters":750.5})", DeliveryPolicyForm{}},
        {"a distance as text", R"({"otp_min_cod_amount":0,"geofence_warn_meters":"80"})",
         {.minCodAmount = u"0"_s, .geofenceMeters = u"80"_s}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(DeliveryPolicyForm::fromJson(Json::parse(c.policy)), c.form);
    }
}

TEST(DeliveryPolicyForm, TheBodyReplacesUnreadableNumbersAndHoldsTheDistanceInRange) {
    struct Case {
        const char* amount;
        const char* meters;
        const char* sentAmount;
        const char* sentMeters;
    };
    // Unreadable amounts, such as an empty text or the overflowing 1e999, become 1500, and
    // negative ones become 0. An empty distance becomes 500, but a readable one is held between 50
    // and 5000: 20 gives 50 and 99999 gives 5000. Spaces are trimmed, and 12.5 stays as typed.
    const Case cases[] = {
        {"2501", "500", "2501", "500"}, {"", "", "1500", "500"},     {" 0 ", "20", "0", "50"},
        {"-5", "99999", "0", "5000"},   {"abc", "50", "1500", "50"}, {"12.5", "5000", "12.5", "5000"},
        {"1e999", "-3", "1500", "50"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.amount) + " / " + c.meters);
        DeliveryPolicyForm form{.otpEnabled = false,
                                .otpRequiredPartial = false,
                                .requireGpsOnDelivery = true,
                                .minCodAmount = QString::fromUtf8(c.amount),
                                .geofenceMeters = QString::fromUtf8(c.meters)};
        const Json body = form.toJson();
        // The expected values are joined in without quotes, so the body has to carry numbers and
        // not the typed texts.
        EXPECT_THAT(body, JsonIs(std::string(R"({"otp_enabled":false,"otp_min_cod_amount":)") + c.sentAmount +
                                 R"(,"otp_required_partial":false,"require_call_before_fail":false,)"
                                 R"("require_gps_on_delivery":true,"ndr_whatsapp_enabled":false,"geofence_warn_meters":)" +
                                 c.sentMeters + "}"));
        // For the typed distance "20" the form must now hold "50", the value in the body, and not
        // what was typed.
        const DeliveryPolicyForm sent = form.asSent();
        EXPECT_EQ(sent.minCodAmount, QString::fromUtf8(c.sentAmount));
        EXPECT_EQ(sent.geofenceMeters, QString::fromUtf8(c.sentMeters));
    }
}
