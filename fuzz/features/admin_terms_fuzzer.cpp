// The readers of the merchant pricing, delivery policy, security and sales commission pages: the merchants
// and pricing rules with the edits and save bodies made from them, the stored policy, the audit, permission
// and access rows, and the sales rows. No answer fails them, and what they make keeps its promises. The
// first byte picks the reader; the rest is the JSON answer, whose "data" list (or the answer itself) is
// read as rows.
#include "core/utils/outside_json.h"
#include "features/admin/data/models/delivery_policy.h"
#include "features/admin/data/models/merchant_pricing.h"
#include "features/admin/presentation/audit/audit_texts.h"
#include "features/admin/presentation/sales/sales_commission_texts.h"
#include "features/shipment/data/models/zone.h"
#include "fuzz_check.h"
#include "fuzz_input.h"
#include "fuzz_rows.h"

#include <QtCore/QDateTime>

using namespace tarvo;
using tarvo::fuzz::FuzzInput;
using tarvo::fuzz::rowsOf;

namespace {

void readPricing(const QList<Json>& rows) {
    QList<PricingMerchant> merchants;
    for (const Json& row : rows) merchants << PricingMerchant::fromJson(row);
    fuzz::require(filterPricingMerchants(merchants, {}).size() == merchants.size(), "an empty search keeps all");
    filterPricingMerchants(merchants, u"a"_s);
    const QList<Json> rules = activePricingRules(rows);
    PricingEdits edits;
    const QList<Zone> zones{{.id = 1, .name = u"A"_s}, {.id = 2, .name = u"B"_s}};
    for (const PricingRow& row : pricingRows(zones))
        for (const char* key : pricingFieldKeys) pricingCellText(pricingRuleFor(rules, edits, row.key()), key);
    applyUniformPricing(edits, rules, zones, u"m1"_s, UniformPrices{.returnFee = 5});
    const int copied = copyPricingRules(edits, rules, rules, u"m1"_s);
    fuzz::require(edits.size() <= 3 + copied, "a copy adds at most one entry a rule");
    const QDateTime now(QDate(2026, 1, 1), QTime(12, 0));
    for (const Json& body : pricingSaveBodies(edits, u"m1"_s, u"co1"_s, now)) {
        fuzz::require(body["merchant_id"] == "m1", "every rule is saved for the merchant");
        fuzz::require(body["is_active"] == true && body["service_type"].is_null(), "saved rules are active");
        const Json& weight = body["included_weight_kg"];
        fuzz::require(weight.is_number() && weight.get<double>() > 0, "an included weight is above 0");
    }
}

void readPolicy(const Json& answer) {
    const DeliveryPolicyForm form = DeliveryPolicyForm::fromJson(answer);
    const Json body = form.toJson();
    const qint64 meters = body["geofence_warn_meters"].get<qint64>();
    fuzz::require(meters >= 50 && meters <= 5000, "the distance sent is within 50 to 5000");
    fuzz::require(body["otp_min_cod_amount"].get<double>() >= 0, "the amount sent is never negative");
    fuzz::require(form.asSent().toJson() == body, "what was sent reads back as the same policy");
}

void readSecurityRows(const QList<Json>& rows) {
    for (const Json& row : rows) {
        auditRowTitle(row);
        auditRowSubtitle(row);
        auditActionIcon(row);
        for (const char* key : {"old_data", "new_data"}) {
            const Json* record = row.is_object() && row.contains(key) ? &row[key] : nullptr;
            if (!showsRecord(record)) continue;
            const QList<RecordPair> pairs = recordPairs(*record);
            fuzz::require(!record->is_object() || pairs.size() <= qsizetype(record->size()), "a pair a field at most");
            recordText(*record);
            if (!record->is_object()) continue;
            for (const auto& [key, value] : record->items()) {
                const QString name = QString::fromStdString(key);
                if (isSecretFieldKey(name) && (value.is_string() || value.is_number()))
                    fuzz::require(translateFieldValue(name, value) == u"••••••"_s, "a secret's value never shows");
            }
        }
        const QString type = accessEventType(row);
        accessLabel(type);
        accessIcon(type);
        accessSubtitle(row);
    }
    qsizetype grouped = 0;
    for (const PermissionGroup& group : groupRolePermissions(rows)) {
        grouped += group.rows.size();
        roleLabel(group.role);
        for (const Json& row : group.rows) permissionEnabled(row);
    }
    fuzz::require(grouped == rows.size(), "every permission row is in one group");
}

void readSalesRows(const QList<Json>& rows) {
    const qsizetype open = filterLedger(rows, LedgerFilter::open).size();
    const qsizetype paid = filterLedger(rows, LedgerFilter::paid).size();
    fuzz::require(open + paid <= rows.size(), "a row is open or paid, never both");
    commissionSum(rows, {u"pending"_s});
    for (const Json& row : rows) {
        salesDate(row.is_object() && row.contains("delivered_at") ? &row["delivered_at"] : nullptr);
        salesMerchantName(row);
        assignmentCommissionText(row);
        assignmentValidityText(row);
        salesAgentLine(row);
        salesStatusLook(QString::fromStdString(row.is_object() && row.contains("status") ? row["status"].dump() : ""));
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzInput input(data, size);
    const size_t reader = input.choice(4);
    const std::optional<Json> answer = parseOutsideJson(input.rest());
    if (!answer) return 0;
    switch (reader) {
    case 0:
        readPricing(rowsOf(*answer));
        break;
    case 1:
        readPolicy(answer->is_object() && answer->contains("data") ? (*answer)["data"] : *answer);
        break;
    case 2:
        readSecurityRows(rowsOf(*answer));
        break;
    default:
        readSalesRows(rowsOf(*answer));
        break;
    }
    return 0;
}
