/*
 * Reads a runsheet from the backend's JSON and writes its plain fields back out. The helpers set
 * how strict each kind of field is, and the first field that is refused ends the reading with an
 * exception, so a caller gets a whole runsheet or none. The two directions are not inverses:
 * toJson's output lacks the id and creation time that fromJson insists on.
 */
#include "features/operations/data/models/runsheets/runsheet.h"

#include "core/utils/json_record_fields.h"
#include "core/utils/type_error.h"

namespace tarvo {

namespace {

// The optional reader lets absent and null through as nothing, so that case is refused here.
qint64 requiredInteger(const Json& object, const char* key) {
    const std::optional<qint64> value = optionalIntegerField(presentField(object, key), key);
    if (!value) throw TypeError(u"\"%1\" is required"_s.arg(QString::fromLatin1(key)));
    return *value;
}

// The 0 stands in for an absent or null count; a value of the wrong kind still throws from the
// reader.
qint64 countOf(const Json& object, const char* key) {
    return optionalIntegerField(presentField(object, key), key).value_or(0);
}

// More forgiving than countOf: the text "12.5" reads as 12.5, and a value that can't be read as a
// number gives 0 instead of an exception.
double amountOf(const Json& object, const char* key) {
    return tolerantNumberField(presentField(object, key)).value_or(0);
}

// Shown in Arabic in both languages, as the backend names its own actions.
QString creatorOf(const Json& object) {
    const Json* profiles = presentField(object, "profiles");
    if (profiles && !profiles->is_object()) throw TypeError(u"\"profiles\" must be an object"_s);
    // The creator's name sits in the nested "profiles" object, while toJson writes it flat as
    // "created_by"; that key is not read here.
    const std::optional<QString> name =
        profiles ? optionalTextField(presentField(*profiles, "full_name"), "full_name") : std::nullopt;
    // Trimming serves the blank test alone: a name of spaces gets the fallback, while a real name
    // is returned with its spacing untouched.
    if (!name || name->trimmed().isEmpty()) return u"مسؤول النظام"_s;
    return *name;
}

}  // namespace

Runsheet Runsheet::fromJson(const Json& object) {
    if (!object.is_object()) throw TypeError(u"A runsheet must be an object"_s);
    Runsheet runsheet;
    runsheet.id = requiredInteger(object, "id");
    runsheet.courierId = requiredTextField(presentField(object, "courier_id"), "courier_id");
    runsheet.hubId = optionalIntegerField(presentField(object, "hub_id"), "hub_id");
    runsheet.status = parseRunsheetStatus(presentField(object, "status"));
    runsheet.totalAmountExpected = amountOf(object, "total_amount_expected");
    runsheet.totalAmountCollected = amountOf(object, "total_amount_collected");
    runsheet.deliveredCount = countOf(object, "delivered_count");
    runsheet.returnedCount = countOf(object, "returned_count");
    runsheet.unreceivedCount = countOf(object, "unreceived_count");
    runsheet.createdBy = creatorOf(object);
    runsheet.createdAt = requiredDateTimeField(presentField(object, "created_at"), "created_at");
    runsheet.dispatchedAt = lenientDateTimeField(presentField(object, "dispatched_at"));
    runsheet.accountingClosedAt = lenientDateTimeField(presentField(object, "accounting_closed_at"));
    runsheet.returnsReceivedAt = lenientDateTimeField(presentField(object, "returns_received_at"));
    runsheet.closedAt = lenientDateTimeField(presentField(object, "closed_at"));
    return runsheet;
}

Json Runsheet::toJson() const {
    Json json = Json::object();
    json["courier_id"] = courierId;
    // The key is written even without a hub, rather than left out.
    json["hub_id"] = jsonOrNull(hubId);
    json["status"] = runsheetStatusServerValue(status);
    json["total_amount_expected"] = totalAmountExpected;
    json["total_amount_collected"] = totalAmountCollected;
    json["delivered_count"] = deliveredCount;
    json["returned_count"] = returnedCount;
    json["unreceived_count"] = unreceivedCount;
    json["created_by"] = createdBy;
    return json;
}

}  // namespace tarvo
