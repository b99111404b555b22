/*
 * Writes statement rows as JSON and parses the backend's answers into lines, counters and money
 * totals. Each answer is parsed on its own, and a run's answers are then merged into one. Parsing
 * and merging add their counters through the same helper, which keeps each key unique and in the
 * order of its first appearance. The lookup by key relies on that when it stops at the first
 * match.
 */
#include "features/seller/data/models/seller_statement.h"

#include "core/utils/json_record_fields.h"
#include "features/seller/data/models/seller_json_rules.h"

#include <QtCore/QSet>

namespace tarvo {

namespace {

// An action not listed here, an unknown one included, counts as no problem, so a new failure code
// must be added for its lines to be flagged.
const QSet<QString> problemActions{u"unmatched"_s, u"ambiguous"_s,  u"conflict"_s,
                                   u"other_carrier"_s, u"not_handed"_s, u"error"_s};

// Adds to the key's entry, or appends one if there is none. The search is linear over a list so
// that the order of arrival survives: 2 and then 3 for one key leave a single entry of 5.
void addCount(QList<std::pair<QString, qint64>>& counts, const QString& key, qint64 value) {
    for (auto& [each, total] : counts)
        if (each == key) {
            total += value;
            return;
        }
    counts.append({key, value});
}

}  // namespace

Json SellerStatementRow::toJson() const {
    Json json{{"row", row}, {"outcome", outcome}};
    if (!keys.isEmpty()) json["keys"] = keys;
    if (phone) json["phone"] = *phone;
    if (statusText) json["status_text"] = *statusText;
    if (collected) json["collected"] = *collected;
    // The optional is tested and not its value, so a known fee of 0 is still sent.
    if (fee) json["fee"] = *fee;
    if (carrierAwb) json["carrier_awb"] = *carrierAwb;
    return json;
}

SellerStatementLine SellerStatementLine::fromJson(const Json& json) {
    SellerStatementLine line;
    line.row = int(sellerInteger(json, "row"));
    line.action = sellerText(json, "action");
    line.matchedBy = sellerOptionalText(json, "matched_by");
    line.statusText = sellerOptionalText(json, "status_text");
    line.error = sellerOptionalText(json, "error");
    if (const Json* shipment = json.is_object() ? objectField(json, "shipment") : nullptr)
        line.shipment = SellerOrderBrief::fromJson(*shipment);
    return line;
}

bool SellerStatementLine::isProblem() const { return problemActions.contains(action); }

SellerStatementResult SellerStatementResult::fromJson(const Json& data) {
    SellerStatementResult result;
    if (const Json* summary = data.is_object() ? objectField(data, "summary") : nullptr) {
        for (const auto& [key, value] : summary->items()) {
            // The two money sums share the summary with the counters; they are read as amounts
            // below and must not turn up among the counts.
            if (key == "collected" || key == "fees") continue;
            addCount(result.counts, QString::fromStdString(key), sellerInteger(*summary, key.c_str()));
        }
        result.collected = sellerAmount(*summary, "collected");
        result.fees = sellerAmount(*summary, "fees");
    }
    result.lines = sellerObjects<SellerStatementLine>(data, "rows", &SellerStatementLine::fromJson);
    return result;
}

// Starts from an empty result, so an empty list gives no lines, no counters and zero totals. A key
// counted 3 in one chunk and 2 in the next ends as 5.
SellerStatementResult SellerStatementResult::merge(const QList<SellerStatementResult>& results) {
    SellerStatementResult merged;
    for (const SellerStatementResult& result : results) {
        merged.lines += result.lines;
        for (const auto& [key, value] : result.counts) addCount(merged.counts, key, value);
        merged.collected += result.collected;
        merged.fees += result.fees;
    }
    return merged;
}

qint64 SellerStatementResult::count(const QString& key) const {
    for (const auto& [each, value] : counts)
        if (each == key) return value;
    return 0;
}

}  // namespace tarvo
