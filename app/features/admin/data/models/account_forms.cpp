/*
 * Turns the values collected by the account, pricing and sales dialogs into JSON request bodies.
 * Each builder starts from an empty object and decides per key whether a missing value is left
 * out, sent as null or replaced by a default. Nothing is sent from here; the sales builder can
 * also answer that there is no request to make.
 */
#include "features/admin/data/models/account_forms.h"

namespace tarvo {

namespace {

// An empty but given text is still written as "", which keeps a cleared field distinct from one
// left out.
void putGiven(Json& body, const char* key, const std::optional<QString>& value) {
    if (value) body[key] = *value;
}

QString dayText(QDate day) { return day.toString(u"yyyy-MM-dd"_s); }

}  // namespace

Json newAccountBody(const NewAccount& account) {
    Json body = Json::object();
    body["name"] = account.fullName;
    if (!account.email.isEmpty()) body["email"] = account.email;
    body["password"] = account.password;
    body["role"] = account.role;
    body["phone"] = account.phone;
    if (account.companyId && !account.companyId->isEmpty()) body["company_id"] = *account.companyId;
    if (account.hubId) body["hub_id"] = *account.hubId;
    // Store texts filled in for another role are dropped here, even when given.
    if (account.role == u"merchant"_s) {
        putGiven(body, "store_name", account.storeName);
        putGiven(body, "city", account.city);
        putGiven(body, "pickup_address", account.pickupAddress);
        putGiven(body, "commercial_register", account.commercialRegister);
    }
    return body;
}

// No role is known here, so the caller must leave the store texts and hub unset for accounts that
// are not merchants.
Json profileUpdateBody(const ProfileUpdate& update) {
    Json body = Json::object();
    body["full_name"] = update.fullName;
    body["phone"] = update.phone;
    putGiven(body, "store_name", update.storeName);
    putGiven(body, "city", update.city);
    if (update.hubId) body["hub_id"] = *update.hubId;
    putGiven(body, "pickup_address", update.pickupAddress);
    putGiven(body, "commercial_register", update.commercialRegister);
    return body;
}

Json defaultRuleBody(const QString& merchantId, const MerchantPrices& prices) {
    Json body = Json::object();
    body["merchant_id"] = merchantId;
    // Null keeps "no override" apart from a real rate of 0. The fallbacks below replace only
    // missing values, so an included weight given as 0 stays 0 and does not become 1.
    body["base_cost_override"] = prices.baseCostOverride ? Json(*prices.baseCostOverride) : Json(nullptr);
    body["return_fee"] = prices.returnFee.value_or(0.0);
    body["included_weight_kg"] = prices.includedWeightKg.value_or(1.0);
    body["extra_kg_cost"] = prices.extraKgCost.value_or(0.0);
    body["cod_fee_fixed"] = prices.codFeeFixed.value_or(0.0);
    body["cod_fee_percent"] = prices.codFeePercent.value_or(0.0);
    body["is_active"] = true;
    return body;
}

std::optional<Json> salesAssignmentBody(const SalesAssignmentPayload& payload, const QString& merchantId, QDate today) {
    // Switching the section off ends nothing: no request here can end an active assignment.
    if (!payload.enabled) return std::nullopt;
    // Written as a negated comparison so that NaN is refused along with 0 and negative values.
    if (!payload.salesAgentId || payload.salesAgentId->isEmpty() || !(payload.commissionValue > 0)) return std::nullopt;
    Json body = Json::object();
    body["merchant_id"] = merchantId;
    body["sales_agent_id"] = *payload.salesAgentId;
    body["commission_type"] = payload.commissionType.isEmpty() ? u"percentage"_s : payload.commissionType;
    body["commission_value"] = payload.commissionValue;
    body["starts_at"] = dayText(payload.startsAt.value_or(today));
    if (payload.endsAt) body["ends_at"] = dayText(*payload.endsAt);
    if (payload.notes) body["notes"] = *payload.notes;
    return body;
}

}  // namespace tarvo
