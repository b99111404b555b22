/*
 * Converts the delivery policy between the backend's JSON and a form whose two numbers are edited
 * as text. Loading fills gaps with defaults, and toJson repairs whatever was typed instead of
 * rejecting it. asSent then gives the form as the backend received it, by way of the same toJson.
 */
#include "features/admin/data/models/delivery_policy.h"

#include "core/utils/finite_number.h"
#include "core/utils/json_record_fields.h"
#include "features/admin/data/models/price_numbers.h"

#include <algorithm>
#include <cmath>

namespace tarvo {

namespace {

// The typed amount to send: a decimal, 1500 when it does not read, never below 0.
double sentAmount(const QString& text) {
    // The default comes before the floor: "abc" is sent as 1500, "-20" as 0.
    const double amount = readPriceField(text.trimmed()).value_or(DeliveryPolicyForm::defaultMinCodAmount);
    return std::max(0.0, amount);
}

// Out-of-range distances are pulled to the nearest bound, not refused. Loading does not clamp, so
// a stored value outside the bounds is shown as it is.
qint64 sentMeters(const QString& text) {
    const qint64 meters = parseInteger(text.trimmed()).value_or(DeliveryPolicyForm::defaultGeofenceMeters);
    return std::clamp(meters, DeliveryPolicyForm::minGeofenceMeters, DeliveryPolicyForm::maxGeofenceMeters);
}

// The field starts as a whole number, so a stored 1250.4 shows as "1250". The default steps in
// twice: for an amount that does not read and for one that cannot be rounded.
QString amountText(const Json* value) {
    const std::optional<double> amount = readPriceField(anyTextField(value).value_or(QString()).trimmed());
    const std::optional<qint64> rounded = roundToInteger(amount.value_or(DeliveryPolicyForm::defaultMinCodAmount));
    return QString::number(rounded.value_or(static_cast<qint64>(DeliveryPolicyForm::defaultMinCodAmount)));
}

QString metersText(const Json* value) {
    std::optional<qint64> meters;
    if (value && value->is_number_float()) {
        // A whole real (750.0) is the integer it holds.
        const double number = value->get<double>();
        // 750.5 fails this test and leaves `meters` empty, so the default is shown rather than a
        // cut-off number.
        if (std::trunc(number) == number) meters = truncateToInteger(number);
    } else {
        meters = parseInteger(anyTextField(value).value_or(QString()).trimmed());
    }
    return QString::number(meters.value_or(DeliveryPolicyForm::defaultGeofenceMeters));
}

}  // namespace

DeliveryPolicyForm DeliveryPolicyForm::fromJson(const Json& policy) {
    // A policy that is not an object is read as an empty one, which gives a form of defaults and
    // no error.
    const Json object = policy.is_object() ? policy : Json::object();
    DeliveryPolicyForm form;
    form.otpEnabled = isJsonTrue(presentField(object, "otp_enabled"));
    // The one flag that is on unless the policy says false; the others are off unless it says
    // true.
    form.otpRequiredPartial = !isJsonFalse(presentField(object, "otp_required_partial"));
    form.requireCallBeforeFail = isJsonTrue(presentField(object, "require_call_before_fail"));
    form.requireGpsOnDelivery = isJsonTrue(presentField(object, "require_gps_on_delivery"));
    form.ndrWhatsappEnabled = isJsonTrue(presentField(object, "ndr_whatsapp_enabled"));
    form.minCodAmount = amountText(presentField(object, "otp_min_cod_amount"));
    form.geofenceMeters = metersText(presentField(object, "geofence_warn_meters"));
    return form;
}

Json DeliveryPolicyForm::toJson() const {
    Json body = Json::object();
    body["otp_enabled"] = otpEnabled;
    body["otp_min_cod_amount"] = priceJson(sentAmount(minCodAmount));
    body["otp_required_partial"] = otpRequiredPartial;
    body["require_call_before_fail"] = requireCallBeforeFail;
    body["require_gps_on_delivery"] = requireGpsOnDelivery;
    body["ndr_whatsapp_enabled"] = ndrWhatsappEnabled;
    body["geofence_warn_meters"] = sentMeters(geofenceMeters);
    return body;
}

// After typing "abc" as the distance, the returned form shows the default that was really sent.
// The switches need no change, as toJson sends them untouched.
DeliveryPolicyForm DeliveryPolicyForm::asSent() const {
    DeliveryPolicyForm sent = *this;
    const Json body = toJson();
    sent.minCodAmount = priceFieldText(body, "otp_min_cod_amount", minCodAmount);
    // `body` is const, so the key must exist; toJson writes it each time, as an integer.
    sent.geofenceMeters = QString::number(body["geofence_warn_meters"].get<qint64>());
    return sent;
}

}  // namespace tarvo
