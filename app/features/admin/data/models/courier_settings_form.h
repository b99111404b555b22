#pragma once

#include "core/utils/json.h"

#include <QtCore/QDateTime>
#include <QtCore/QString>
#include <optional>

namespace tarvo {

// What the courier settings dialog holds, as typed.
struct CourierSettingsForm {
    QString cashLimit;
    bool noCashLimit = true;
    QString capacity;
    QString deliveryCommission;
    QString partialCommission;
    QString returnCommission;
    QString rescheduleCommission;
    bool active = true;
    friend bool operator==(const CourierSettingsForm&, const CourierSettingsForm&) = default;
};

// The dialog's start from the courier record: a cash limit above 0 as its decimal text (500 as "500.0"),
// else empty with the no-limit switch on; the capacity as an integer (35 when missing); the commissions as
// decimal texts (0 as "0.0"); the account active unless the record reads as disabled.
CourierSettingsForm courierSettingsForm(const Json& courier);

// The PATCH body, keys in order: "credit_limit" (0 with the switch on, else the typed decimal, 0 when it
// does not read), "delivery_capacity" (the typed integer, 35 when it does not read: "12.5" too), the four
// commissions (each 0 when it does not read), "updated_at" (`now` in UTC, ISO 8601). Only finite numbers
// of ASCII digits read; nothing else is checked.
Json courierSettingsBody(const CourierSettingsForm& form, const QDateTime& now);

// The account action a save sends after the profile: "disable" or "enable" when the switch differs from
// the record's "is_active" being exactly true, with its reason; none otherwise.
struct CourierAccountAction {
    QString action;
    QString reason;
    friend bool operator==(const CourierAccountAction&, const CourierAccountAction&) = default;
};
std::optional<CourierAccountAction> courierAccountAction(const Json& courier, bool switchedActive);

}  // namespace tarvo
