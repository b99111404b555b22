/*
 * Converts runsheets in two steps. dispatchSheetRow renames a backend row into the desk's form,
 * and DispatchRunsheetsPage::fromJson reads lists of that form through listFrom. The first step
 * always writes both counts as numbers, so the stricter reading in the second accepts them; the id
 * is copied as sent and can still make it throw.
 */
#include "features/operations/data/models/dispatch/dispatch_runsheets_page.h"

#include "core/network/laravel/laravel_json_text.h"
#include "core/utils/finite_number.h"
#include "core/utils/json_record_fields.h"

namespace tarvo {

namespace {

// Turns a missing key into an explicit null, so the rows built here always carry the same keys.
Json fieldOrNull(const Json& object, const char* key) {
    const auto found = object.find(key);
    return found == object.end() ? Json(nullptr) : *found;
}

// The backend's counts may come as numbers or texts; only their text form is read.
qint64 integerFromText(const Json& object, const char* key) {
    const Json* value = presentField(object, key);
    return value ? parseInteger(jsonText(*value)).value_or(0) : 0;
}

// Goes through the text form, so 75.5 and "75.5" give the same amount; an unreadable text gives 0
// instead of failing the row.
double amountFromText(const Json& object, const char* key) {
    const Json* value = presentField(object, key);
    return value ? parseFiniteDouble(jsonText(*value)).value_or(0) : 0;
}

}  // namespace

QList<DispatchRunsheetSummary> DispatchRunsheetSummary::listFrom(const Json& value) {
    QList<DispatchRunsheetSummary> summaries;
    if (!value.is_array()) return summaries;
    for (const Json& row : value) {
        if (!row.is_object()) continue;
        DispatchRunsheetSummary summary;
        // An absent id becomes 0, so a row without one is still listed.
        summary.id = optionalTruncatedField(presentField(row, "id"), "id").value_or(0);
        summary.courierName = optionalTextField(presentField(row, "courier_name"), "courier_name").value_or(QString());
        summary.shipmentCount = optionalTruncatedField(presentField(row, "shipment_count"), "shipment_count").value_or(0);
        summary.codTotal = tolerantNumberField(presentField(row, "cod_total")).value_or(0);
        summaries.append(summary);
    }
    return summaries;
}

DispatchRunsheetsPage DispatchRunsheetsPage::fromJson(const Json& object) {
    DispatchRunsheetsPage page;
    if (!object.is_object()) return page;
    // A missing list arrives as null, which listFrom answers with an empty list.
    page.ready = DispatchRunsheetSummary::listFrom(fieldOrNull(object, "ready"));
    page.active = DispatchRunsheetSummary::listFrom(fieldOrNull(object, "active"));
    return page;
}

Json dispatchSheetRow(const Json& runsheet) {
    const Json* courier = objectField(runsheet, "courier");
    Json row = Json::object();
    row["id"] = fieldOrNull(runsheet, "id");
    row["status"] = fieldOrNull(runsheet, "status");
    row["courier_id"] = fieldOrNull(runsheet, "courier_id");
    row["courier_name"] = courier ? anyTextField(presentField(*courier, "name")).value_or(QString()) : QString();
    row["created_at"] = fieldOrNull(runsheet, "created_at");
    row["shipment_count"] = integerFromText(runsheet, "shipments_count");
    row["cod_total"] = amountFromText(runsheet, "total_amount_expected");
    return row;
}

}  // namespace tarvo
