/*
 * Turns the JSON records of dispatch targets, candidate shipments and exit manifests into display
 * text, and typed form text into numbers. Display fields mostly go through dispatchShownText,
 * which puts a dash where a value is missing, while types and statuses are matched by their raw
 * codes. The search works in layers: candidateMatches judges one shipment, matchingCandidates
 * filters a list with it, and visibleCandidateIds takes ids from that filtered list. No function
 * keeps changing state, so they can be called in any order.
 */
#include "features/operations/presentation/dispatch/dispatch_targets_texts.h"

#include "core/localization/app_localization_context.h"
#include "core/localization/typed_amount.h"
#include "core/network/laravel/laravel_json_text.h"
#include "core/utils/json_record_fields.h"
#include "core/utils/localized_decimal.h"
#include "features/branches/data/models/hub.h"
#include "features/courier_tracking/data/models/courier_profile_summary.h"

#include <cmath>
#include <limits>

namespace tarvo {

namespace {

// Limits the ids one visibleCandidateIds call returns; matchingCandidates itself returns every
// match.
constexpr qsizetype dispatchTickedAtOnce = 50;
const QString dispatchMissingMark = u"-"_s;

// An absent field and an empty string look the same to the user: both become the dash.
QString dispatchShownText(const Json& object, const char* key) {
    const std::optional<QString> value = anyTextField(presentField(object, key));
    return value && !value->isEmpty() ? *value : dispatchMissingMark;
}

// The type test comes before the read, so null or a number gives empty text, which equals none of
// the codes the callers compare with.
QString dispatchText(const Json& value) { return value.is_string() ? value.get<QString>() : QString(); }

}  // namespace

QString dispatchTargetTypeLabel(const Json& type) {
    const QString value = dispatchText(type);
    if (value == u"courier"_s) return trText(u"مندوب"_s, u"Courier"_s);
    if (value == u"branch"_s) return trText(u"فرع"_s, u"Branch"_s);
    if (value == u"external_company"_s) return trText(u"شركة خارجية"_s, u"External carrier"_s);
    return dispatchMissingMark;
}

QString dispatchTargetName(const Json& target) { return dispatchShownText(target, "name"); }

// A missing city shows as a dash but a missing capacity as 0. In English, a branch in Giza without
// a capacity reads "Branch | Giza | capacity 0".
QString dispatchTargetLine(const Json& target) {
    const std::optional<QString> capacity = anyTextField(presentField(target, "capacity"));
    return dispatchTargetTypeLabel(target.value("target_type", Json())) + u" | "_s + dispatchShownText(target, "city") +
           trText(u" | سعة "_s, u" | capacity "_s) + (capacity && !capacity->isEmpty() ? *capacity : u"0"_s);
}

QString courierPickerLabel(const CourierProfileSummary& courier) {
    return courier.fullName + u" - "_s + (courier.city && !courier.city->isEmpty() ? *courier.city : dispatchMissingMark);
}

QString hubPickerLabel(const Hub& hub) { return hub.name + u" - "_s + hub.city; }

// Fields are joined with spaces in a fixed order before the test, so a search may run across two
// neighbours: "12 mona" finds tracking number AB12 of customer Mona. Absent fields, merchant or
// zone add nothing to the joined text.
bool candidateMatches(const Json& shipment, const QString& search) {
    const QString needle = search.trimmed().toLower();
    if (needle.isEmpty()) return true;
    QStringList parts;
    const auto add = [&parts](const Json& object, const char* key) {
        if (const std::optional<QString> value = anyTextField(presentField(object, key))) parts << *value;
    };
    for (const char* key : {"tracking_number", "customer_name", "customer_phone", "city"}) add(shipment, key);
    if (const Json* merchant = objectField(shipment, "merchant")) add(*merchant, "store_name");
    if (const Json* zone = objectField(shipment, "zone")) add(*zone, "name");
    return parts.join(u' ').toLower().contains(needle);
}

QList<Json> matchingCandidates(const QList<Json>& candidates, const QString& search) {
    QList<Json> matches;
    for (const Json& shipment : candidates)
        if (candidateMatches(shipment, search)) matches << shipment;
    return matches;
}

// Keeps the order of the candidates. With 70 matches the loop stops before the 51st, so 50 ids
// come back; with 8 matches all 8 do.
QStringList visibleCandidateIds(const QList<Json>& candidates, const QString& search) {
    QStringList ids;
    for (const Json& shipment : matchingCandidates(candidates, search)) {
        if (ids.size() == dispatchTickedAtOnce) break;
        ids << jsonText(shipment.value("id", Json()));
    }
    return ids;
}

QString candidateTitle(const Json& shipment) {
    return dispatchShownText(shipment, "tracking_number") + u" - "_s + dispatchShownText(shipment, "customer_name");
}

QString manifestButtonText(qsizetype ticked) {
    return trText(u"اعمل مانيفست خروج ("_s, u"Make Exit Manifest ("_s) + QString::number(ticked) + u')';
}

QString manifestMadeText(const QString& manifestId) {
    return trText(u"مانيفست الخروج اتعمل: "_s, u"Exit manifest made: "_s) + manifestId;
}

// A status that is missing or not a string counts as not open.
bool isOpenManifest(const Json& manifest) {
    const QString status = dispatchText(manifest.value("status", Json()));
    return status == u"created"_s || status == u"in_transit"_s;
}

// Null gives empty text, and a code without a label here is shown as it came, unlike an unknown
// target type, which becomes a dash.
QString manifestStatusLabel(const Json& status) {
    const QString value = status.is_null() ? QString() : jsonText(status);
    if (value == u"created"_s) return trText(u"لسه مخرجش"_s, u"Not left yet"_s);
    if (value == u"in_transit"_s) return trText(u"خرج ولسه متستلمش"_s, u"Left, not received yet"_s);
    if (value == u"received"_s) return trText(u"اتستلم"_s, u"Received"_s);
    if (value == u"cancelled"_s) return trText(u"اتلغى"_s, u"Cancelled"_s);
    return value;
}

// Falls back to the record's id when the manifest has no number, or an empty one.
QString manifestTitle(const Json& manifest) {
    const std::optional<QString> number = anyTextField(presentField(manifest, "manifest_number"));
    return number && !number->isEmpty() ? *number : jsonText(manifest.value("id", Json()));
}

// In English, a received manifest of 12 shipments for the branch Nasr with tracking number X9
// reads "Nasr | Branch | Received | 12 shipments | tracking X9". The tracking part is left out
// when empty, and a missing total counts as 0.
QString manifestLine(const Json& manifest) {
    const std::optional<QString> total = anyTextField(presentField(manifest, "total_shipments"));
    // A shared empty object lets target be a reference in both cases; without a nested target,
    // name and type then both read as dashes.
    static const Json noTarget = Json::object();
    const Json* nested = objectField(manifest, "target");
    const Json& target = nested ? *nested : noTarget;
    QString line =
        QStringList{dispatchShownText(target, "name"), dispatchTargetTypeLabel(target.value("target_type", Json())),
                    manifestStatusLabel(manifest.value("status", Json())),
                    (total && !total->isEmpty() ? *total : u"0"_s) + trText(u" شحنة"_s, u" shipments"_s)}
            .join(u" | "_s);
    const std::optional<QString> tracking = anyTextField(presentField(manifest, "external_tracking_number"));
    if (tracking && !tracking->isEmpty()) line += trText(u" | رقم التتبع "_s, u" | tracking "_s) + *tracking;
    return line;
}

// "40" gives 40, while 12.5 fails the floor test and gives 0. The size test must precede the cast,
// because converting a double that does not fit the integer type is undefined.
qint64 typedCapacity(const QString& typed) {
    const std::optional<double> value = parseLocalizedDecimal(typed.trimmed());
    if (!value || std::floor(*value) != *value || std::abs(*value) > double(std::numeric_limits<qint32>::max()))
        return 0;
    return qint64(*value);
}

// An empty optional means only that the text could not be read as a sum, so callers must keep it
// apart from a cost of 0.
std::optional<double> typedTransportCost(const QString& typed) {
    return typed.trimmed().isEmpty() ? std::optional(0.0) : parseTypedAmount(typed);
}

}  // namespace tarvo
