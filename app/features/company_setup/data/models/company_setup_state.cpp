/*
 * Reads the backend's preferences object into plain fields, putting a default wherever a value is
 * missing or malformed. fromJson fills the struct once and keeps the settings object whole; the
 * two getters look their keys up in it on each call.
 */
#include "features/company_setup/data/models/company_setup_state.h"

#include "core/utils/flexible_number.h"
#include "core/utils/json_record_fields.h"

#include <algorithm>

namespace tarvo {

namespace {

// The shared static empty object gives callers something to refer to when the key is missing. A
// found value is returned by reference and lives only as long as the object passed in.
const Json& setupObjectOrEmpty(const Json& object, const char* key) {
    static const Json empty = Json::object();
    const Json* value = objectField(object, key);
    return value ? *value : empty;
}

qint64 setupCount(const Json& counts, const char* key) {
    const Json* value = presentField(counts, key);
    return value ? flexibleInt(*value).value_or(0) : 0;
}

}  // namespace

CompanySetupState CompanySetupState::fromJson(const Json& data) {
    CompanySetupState state;
    if (!data.is_object()) return state;
    const Json& company = setupObjectOrEmpty(data, "company");
    state.companyName = anyTextField(presentField(company, "name")).value_or(QString());
    state.companyCode = anyTextField(presentField(company, "code")).value_or(QString());
    state.settings = setupObjectOrEmpty(data, "settings");
    state.setupCompletedAt = lenientDateTimeField(presentField(data, "setup_completed_at"));
    const auto canEdit = data.find("can_edit");
    // The type is tested before get, so the text "true" grants nothing and causes no exception.
    state.canEdit = canEdit != data.end() && canEdit->is_boolean() && canEdit->get<bool>();
    const Json& counts = setupObjectOrEmpty(data, "counts");
    state.shipmentCount = setupCount(counts, "shipments");
    state.courierCount = setupCount(counts, "couriers");
    return state;
}

int CompanySetupState::maxDeliveryAttempts() const {
    const Json* value = presentField(settings, "max_delivery_attempts");
    const qint64 attempts = value ? flexibleInt(*value).value_or(3) : 3;
    // Clamped while still 64-bit, so a huge number cannot wrap when narrowed to int: 0 gives 1 and
    // 25 gives 10.
    return int(std::clamp<qint64>(attempts, 1, 10));
}

std::optional<double> CompanySetupState::defaultCourierCommission() const {
    return tolerantNumberField(presentField(settings, "default_courier_commission"));
}

}  // namespace tarvo
