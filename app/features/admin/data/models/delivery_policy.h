#pragma once

#include "core/utils/json.h"

#include <QtCore/QString>

namespace tarvo {

// The company's delivery safeguards as the policy form shows them: five switches and the texts of its two
// number fields.
struct DeliveryPolicyForm {
    static constexpr double defaultMinCodAmount = 1500;
    static constexpr qint64 defaultGeofenceMeters = 500;
    static constexpr qint64 minGeofenceMeters = 50;
    static constexpr qint64 maxGeofenceMeters = 5000;

    bool otpEnabled = false;
    bool otpRequiredPartial = true;
    bool requireCallBeforeFail = false;
    bool requireGpsOnDelivery = false;
    bool ndrWhatsappEnabled = false;
    QString minCodAmount = u"1500"_s;
    QString geofenceMeters = u"500"_s;

    // The stored policy: "otp_required_partial" on unless exactly false, the other switches on only when
    // exactly true; the amount read as a decimal and shown rounded without decimals (1500 when missing or
    // unreadable); the distance read as an integer, a whole real included (500 otherwise).
    static DeliveryPolicyForm fromJson(const Json& policy);
    // The PUT /api/v1/settings/delivery-policy body: every switch as it stands, the amount trimmed and
    // read as a decimal (1500 when unreadable, a negative one 0) and the distance as an integer (500 when
    // unreadable) held within 50 to 5000.
    Json toJson() const;
    // The form as it was sent: its number fields show the values of toJson.
    DeliveryPolicyForm asSent() const;

    friend bool operator==(const DeliveryPolicyForm&, const DeliveryPolicyForm&) = default;
};

}  // namespace tarvo
