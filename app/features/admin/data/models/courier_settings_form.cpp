/*
 * Moves a courier's settings from the record into the dialog's texts and from those texts into the
 * save body. The form keeps numbers as typed, and they are parsed only in courierSettingsBody. The
 * active switch is not part of that body; courierAccountAction turns it into an action of its own.
 */
#include "features/admin/data/models/courier_settings_form.h"

#include "core/network/laravel/laravel_json_text.h"
#include "core/utils/finite_number.h"
#include "core/utils/iso_date_time.h"
#include "core/utils/json_record_fields.h"
#include "features/admin/data/models/courier_fleet.h"
#include "features/admin/data/models/user_rows.h"

namespace tarvo {

namespace {

// Written as a JSON real, which is why a whole number keeps its ".0".
QString decimalText(double value) { return jsonText(Json(value)); }

double typedDecimal(const QString& text) { return parseFiniteDouble(text.trimmed()).value_or(0); }

}  // namespace

CourierSettingsForm courierSettingsForm(const Json& courier) {
    const double limit = courierAmount(courier, "credit_limit");
    return {.cashLimit = limit > 0 ? decimalText(limit) : QString(),
            .noCashLimit = !(limit > 0),
            .capacity = QString::number(courierCapacity(courier)),
            .deliveryCommission = decimalText(courierAmount(courier, "courier_delivery_commission")),
            .partialCommission = decimalText(courierAmount(courier, "courier_partial_delivery_commission")),
            .returnCommission = decimalText(courierAmount(courier, "courier_return_commission")),
            .rescheduleCommission = decimalText(courierAmount(courier, "courier_reschedule_commission")),
            .active = !isDisabledAccount(courier)};
}

Json courierSettingsBody(const CourierSettingsForm& form, const QDateTime& now) {
    // The switch wins over text left in the field: "500" with the switch on sends 0, which
    // courierSettingsForm reads back as no limit.
    return Json{{"credit_limit", form.noCashLimit ? 0.0 : typedDecimal(form.cashLimit)},
                {"delivery_capacity", parseInteger(form.capacity.trimmed()).value_or(defaultCourierCapacity)},
                {"courier_delivery_commission", typedDecimal(form.deliveryCommission)},
                {"courier_partial_delivery_commission", typedDecimal(form.partialCommission)},
                {"courier_return_commission", typedDecimal(form.returnCommission)},
                {"courier_reschedule_commission", typedDecimal(form.rescheduleCommission)},
                {"updated_at", isoDateTimeText(now.toUTC())}};
}

std::optional<CourierAccountAction> courierAccountAction(const Json& courier, bool switchedActive) {
    // An unchanged switch sends nothing. A record without "is_active" counts as inactive here, so
    // leaving the switch on gives "enable".
    if (switchedActive == isJsonTrue(presentField(courier, "is_active"))) return std::nullopt;
    if (switchedActive) return CourierAccountAction{u"enable"_s, u"Re-enabled from courier settings"_s};
    return CourierAccountAction{u"disable"_s, u"Disabled from courier settings"_s};
}

}  // namespace tarvo
