/*
 * Holds the rules of the delivery charge page: it reads the policies and attempts answers, turns a
 * stored policy into editor fields, checks the typed amounts and builds the bodies for saving a
 * policy or deciding an attempt. PolicyFields carries no outcome names; a field belongs to the
 * outcome at the same index in policyOutcomes, which policyFieldsFor and policyBody both follow.
 * policyBody does not check amounts, so arePolicyAmountsValid has to pass before it is used.
 */
#include "features/admin/data/models/delivery_charge_policy.h"

#include "core/utils/finite_number.h"
#include "core/utils/format_error.h"
#include "core/utils/json_record_fields.h"

#include <QtCore/QRegularExpression>

namespace tarvo {

namespace {

constexpr double maximumChargeAmount = 1000000;

// An empty id becomes no id, so "" and null both mean the scope for all. The ids passed to
// policyFieldsFor must follow suit: an empty string there would match no policy.
std::optional<QString> policyScopeId(const Json& policy, const char* key) {
    const std::optional<QString> id = anyTextField(presentField(policy, key));
    return id && !id->isEmpty() ? id : std::nullopt;
}

// The result points into `answer`, which must outlive it.
const Json& chargeDataObject(const Json& answer) {
    const auto data = answer.is_object() ? answer.find("data") : answer.end();
    if (!answer.is_object() || data == answer.end() || !data->is_object())
        throw FormatError(u"The delivery charge answer has no data object"_s);
    return *data;
}

// Strict on purpose of the contract: a single non-object row fails the load instead of being
// skipped. `data` must be an object, as chargeDataObject ensures.
QList<Json> chargeObjectRows(const Json& data, const char* key) {
    const auto list = data.find(key);
    if (list == data.end() || !list->is_array())
        throw FormatError(u"The delivery charge answer has no list \"%1\""_s.arg(QString::fromLatin1(key)));
    QList<Json> rows;
    rows.reserve(qsizetype(list->size()));
    for (const Json& row : *list) {
        if (!row.is_object())
            throw FormatError(u"The delivery charge list \"%1\" holds a non-object"_s.arg(QString::fromLatin1(key)));
        rows.append(row);
    }
    return rows;
}

}  // namespace

// Built on the first call and kept for the program's life, so the reference stays valid.
const QStringList& policyOutcomes() {
    static const QStringList outcomes{u"delivered"_s, u"partial_delivered"_s, u"refused"_s,
                                      u"evasion"_s,   u"returned"_s,          u"rescheduled"_s};
    return outcomes;
}

QStringList allowedOutcomes(const QString& attemptStatus) {
    if (attemptStatus == u"delivered"_s) return {u"delivered"_s};
    if (attemptStatus == u"partial_delivered"_s) return {u"partial_delivered"_s};
    if (attemptStatus == u"returned"_s) return {u"returned"_s, u"refused"_s, u"evasion"_s};
    // "failed" is not an outcome itself, so the approval has to settle on one of these two.
    if (attemptStatus == u"failed"_s) return {u"refused"_s, u"evasion"_s};
    if (attemptStatus == u"rescheduled"_s) return {u"rescheduled"_s, u"refused"_s, u"evasion"_s};
    return {};
}

bool isValidChargeAmount(const QString& trimmed) {
    // \d without the Unicode option matches the ASCII digits only.
    static const QRegularExpression shape(u"^\\d+(\\.\\d{1,2})?$"_s);
    // The shape is tested before the value: "12" and "12.50" pass, while "12.", ".5", "-3" and
    // "1.234" do not.
    if (!shape.match(trimmed).hasMatch()) return false;
    const std::optional<double> value = parseFiniteDouble(trimmed);
    // The limit itself is allowed: "1000000" passes and "1000000.01" does not.
    return value && *value <= maximumChargeAmount;
}

PolicyFields policyFieldsFor(const QList<Json>& policies, const std::optional<QString>& courierId,
                             const std::optional<QString>& merchantId) {
    const Json* rules = nullptr;
    for (const Json& policy : policies) {
        // Both ids must match exactly, with no fall back to a wider policy: asking for courier A
        // and merchant B does not find the policy of courier A for all merchants. The loop runs on
        // after a match, which lets a later one replace it.
        if (policyScopeId(policy, "courier_id") == courierId && policyScopeId(policy, "merchant_id") == merchantId)
            rules = objectField(policy, "rules");
    }
    PolicyFields fields;
    for (const QString& outcome : policyOutcomes()) {
        const Json* rule = rules ? objectField(*rules, outcome.toUtf8().constData()) : nullptr;
        // Without a rule the defaults stay, so the merchant fee is "0", a real price of nothing. A
        // rule with a null merchant amount gives empty text instead, which means the shipping fee.
        OutcomeFields field;
        if (rule) {
            field.courierAmount = anyTextField(presentField(*rule, "courier_amount")).value_or(u"0"_s);
            field.merchantAmount = anyTextField(presentField(*rule, "merchant_amount")).value_or(QString());
            field.frequency = anyTextField(presentField(*rule, "merchant_frequency")).value_or(u"once"_s);
        }
        // Added for each outcome, rule or not, which keeps the indexes in step with
        // policyOutcomes.
        fields.append(field);
    }
    return fields;
}

bool arePolicyAmountsValid(const PolicyFields& fields) {
    for (const OutcomeFields& field : fields) {
        // An empty courier amount fails, whereas an empty merchant fee has a meaning and passes.
        if (!isValidChargeAmount(field.courierAmount.trimmed())) return false;
        const QString merchant = field.merchantAmount.trimmed();
        if (!merchant.isEmpty() && !isValidChargeAmount(merchant)) return false;
    }
    return true;
}

Json policyBody(const std::optional<QString>& courierId, const std::optional<QString>& merchantId,
                const PolicyFields& fields) {
    Json rules = Json::object();
    // Stops at the shorter of the two lists, so outcomes beyond the given fields get no rule in
    // the body.
    for (qsizetype i = 0; i < policyOutcomes().size() && i < fields.size(); ++i) {
        const OutcomeFields& field = fields[i];
        const QString merchant = field.merchantAmount.trimmed();
        // Amounts go out as text, so "12.50" keeps its last zero.
        rules[policyOutcomes()[i].toStdString()] =
            Json{{"courier_amount", field.courierAmount.trimmed()},
                 {"merchant_amount", merchant.isEmpty() ? Json(nullptr) : Json(merchant)},
                 {"merchant_frequency", field.frequency}};
    }
    return Json{{"courier_id", jsonOrNull(courierId)}, {"merchant_id", jsonOrNull(merchantId)}, {"rules", rules}};
}

// The outcome is sent as given; choosing it from allowedOutcomes is up to the caller.
Json approvalDecision(const QString& outcome, const QString& notes) {
    return Json{{"decision", "approved"}, {"outcome", outcome}, {"notes", notes}};
}

Json rejectionDecision(const QString& notes) { return Json{{"decision", "rejected"}, {"notes", notes}}; }

DeliveryChargeData deliveryChargeDataOf(const Json& policiesAnswer, const Json& attemptsAnswer) {
    const Json& policies = chargeDataObject(policiesAnswer);
    const Json& attempts = chargeDataObject(attemptsAnswer);
    const auto total = attempts.find("total");
    // A real such as 12.0 or the text "12" is refused too.
    if (total == attempts.end() || !total->is_number_integer())
        throw FormatError(u"The delivery attempts answer has no integer total"_s);
    const auto enabled = policies.find("enabled");
    // The approval switch is read leniently, unlike the lists: a missing or non-boolean "enabled"
    // means off. The kind is tested first because get<bool> throws on any other.
    return {.people = chargeObjectRows(policies, "people"),
            .policies = chargeObjectRows(policies, "policies"),
            .approvalEnabled = enabled != policies.end() && enabled->is_boolean() && enabled->get<bool>(),
            .rows = chargeObjectRows(attempts, "rows"),
            .total = int(total->get<qint64>())};
}

}  // namespace tarvo
