/*
 * Writes a shipment query to the saved JSON form and reads it back. Both directions use the same
 * key texts and the same naming functions, so a renamed key or enumerator makes older entries fall
 * back to defaults. Reading goes field by field through small helpers that treat an absent key as
 * no value. Most of them also forgive a wrong kind, while a bad count or a malformed status list
 * throws FormatError and no query is returned.
 */
#include "features/shipment/data/models/shipment_query_codec.h"

#include "core/utils/format_error.h"
#include "core/utils/iso_date_time.h"
#include "features/shipment/data/models/shipment_enum_names.h"
#include "features/shipment/data/models/shipment_query.h"

#include <QtCore/QDateTime>
#include <array>
#include <cmath>
#include <limits>

namespace tarvo {

namespace {

Json queryCodecText(const std::optional<QString>& text) { return text ? Json(*text) : Json(nullptr); }
Json queryCodecDate(const std::optional<QDateTime>& date) {
    return date ? Json(isoDateTimeText(*date)) : Json(nullptr);
}

// Null means the key is absent; a key that holds JSON null gives a pointer to that null, so
// callers check both. The pointer leads into map and must not outlive it.
const Json* queryCodecField(const Json& map, const char* key) {
    const auto found = map.find(key);
    return found == map.end() ? nullptr : &*found;
}

// An empty text is kept as an empty text; only an absent key or another kind gives nullopt.
std::optional<QString> readQueryText(const Json& map, const char* key) {
    const Json* value = queryCodecField(map, key);
    if (!value || !value->is_string()) return std::nullopt;
    return value->get<QString>();
}

// Only a JSON true counts: the number 1 and the text "true" both read as false.
bool readQueryFlag(const Json& map, const char* key) {
    const Json* value = queryCodecField(map, key);
    return value && value->is_boolean() && value->get<bool>();
}

// Whole numbers are accepted as well as fractions. An infinite or NaN amount reads as no bound, so
// it never reaches a query.
std::optional<double> readQueryAmount(const Json& map, const char* key) {
    const Json* value = queryCodecField(map, key);
    if (!value || !value->is_number()) return std::nullopt;
    const double amount = value->get<double>();
    if (!std::isfinite(amount)) return std::nullopt;
    return amount;
}

std::optional<QDateTime> readQueryDate(const Json& map, const char* key) {
    const Json* value = queryCodecField(map, key);
    if (!value || value->is_null()) return std::nullopt;
    // A value that is not text is handed over as its JSON text, so the number 5 goes to
    // readIsoDateTime as "5".
    return readIsoDateTime(value->is_string() ? value->get<QString>() : QString::fromStdString(value->dump()));
}

// A number cut toward zero and held inside int, so an outsized stored value never overflows; nothing for
// null; an unreadable entry for anything else.
std::optional<int> readQueryCount(const Json& map, const char* key) {
    const Json* value = queryCodecField(map, key);
    if (!value || value->is_null()) return std::nullopt;
    if (!value->is_number()) throw FormatError(u"saved query: "_s + QString::fromLatin1(key) + u" is no number"_s);
    if (value->is_number_integer()) {
        // Unsigned values are handled apart, because a very large one read as qint64 could turn
        // negative and clamp to the wrong end. Here 3000000000 becomes 2147483647.
        if (value->is_number_unsigned())
            return int(std::min<quint64>(value->get<quint64>(), std::numeric_limits<int>::max()));
        return int(
            std::clamp<qint64>(value->get<qint64>(), std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
    }
    const double number = value->get<double>();
    // NaN has no place in a range, and converting it to int is undefined, so it is answered before
    // the clamp.
    if (std::isnan(number)) return 0;
    // Clamping happens while the value is still a double, since converting an out-of-range double
    // to int is undefined. 2.9 gives 2, -2.9 gives -2 and 1e300 gives 2147483647.
    return int(std::clamp(std::trunc(number), double(std::numeric_limits<int>::min()),
                          double(std::numeric_limits<int>::max())));
}

// Finds the enumerator by running the naming function over the listed values, so no second table
// of names is needed. An enumerator missing from the list could be written but would read back as
// the fallback. The comparison is case-sensitive: "DESC" does not match "desc".
template <typename Enum, std::size_t N>
Enum readQueryName(const Json& map, const char* key, const std::array<Enum, N>& values, QString (*name)(Enum),
                   Enum fallback) {
    const std::optional<QString> text = readQueryText(map, key);
    if (!text) return fallback;
    for (Enum value : values)
        if (name(value) == *text) return value;
    return fallback;
}

QString rowStateName(ShipmentRowState state) { return shipmentRowStateText(state); }  // the same words
// Saved entries share these words with the backend texts, so a change to sortDirectionText or
// shipmentRowStateText also changes what saved entries must contain to be recognised.
QString sortDirectionName(SortDirection direction) { return sortDirectionText(direction); }

}  // namespace

// The keys differ from those of toFilters ("search" against "q", "min_cod" against "cod_min"), so
// one form cannot be read as the other.
Json ShipmentQueryCodec::toJson(const ShipmentQuery& query) {
    Json statuses = Json::array();
    // Statuses go out by name, matching shipmentStatusFromName in fromJson; toFilters writes
    // shipmentStatusDbValue instead.
    for (ShipmentStatus status : query.statuses) statuses.push_back(shipmentStatusName(status));
    Json json = Json::object();
    json["search"] = query.search;
    json["statuses"] = std::move(statuses);
    json["merchant_id"] = queryCodecText(query.merchantId);
    json["courier_id"] = queryCodecText(query.courierId);
    json["unassigned_only"] = query.unassignedOnly;
    json["assigned_only"] = query.assignedOnly;
    json["in_transit_to_branch_only"] = query.inTransitToBranchOnly;
    json["city"] = queryCodecText(query.city);
    json["service_type"] = queryCodecText(query.serviceType);
    json["min_cod"] = query.minCod ? Json(*query.minCod) : Json(nullptr);
    json["max_cod"] = query.maxCod ? Json(*query.maxCod) : Json(nullptr);
    json["created_from"] = queryCodecDate(query.createdFrom);
    json["created_to"] = queryCodecDate(query.createdTo);
    json["min_attempts"] = query.minAttempts ? Json(*query.minAttempts) : Json(nullptr);
    json["updated_before"] = queryCodecDate(query.updatedBefore);
    json["rescheduled_before"] = queryCodecDate(query.rescheduledBefore);
    json["row_state"] = rowStateName(query.rowState);
    json["sort_field"] = shipmentSortFieldName(query.sortField);
    json["sort_dir"] = sortDirectionName(query.sortDirection);
    // Written as it stands, without the limits of clampedPageSize.
    json["page_size"] = query.pageSize;
    return json;
}

ShipmentQuery ShipmentQueryCodec::fromJson(const Json& map) {
    // Checked first because the helpers below look up keys and expect an object.
    if (!map.is_object()) throw FormatError(u"saved query: no object"_s);
    ShipmentQuery query;
    query.search = readQueryText(map, "search").value_or(QString());
    // An absent or null list leaves statuses empty, which means every status.
    if (const Json* statuses = queryCodecField(map, "statuses"); statuses && !statuses->is_null()) {
        if (!statuses->is_array()) throw FormatError(u"saved query: statuses is no list"_s);
        // Entries that are not text are skipped like unknown names; the rest keep their order and
        // any repeats.
        for (const Json& element : *statuses)
            if (element.is_string())
                if (const auto status = shipmentStatusFromName(element.get<QString>())) query.statuses << *status;
    }
    query.merchantId = readQueryText(map, "merchant_id");
    query.courierId = readQueryText(map, "courier_id");
    query.unassignedOnly = readQueryFlag(map, "unassigned_only");
    query.assignedOnly = readQueryFlag(map, "assigned_only");
    query.inTransitToBranchOnly = readQueryFlag(map, "in_transit_to_branch_only");
    query.city = readQueryText(map, "city");
    query.serviceType = readQueryText(map, "service_type");
    query.minCod = readQueryAmount(map, "min_cod");
    query.maxCod = readQueryAmount(map, "max_cod");
    query.createdFrom = readQueryDate(map, "created_from");
    query.createdTo = readQueryDate(map, "created_to");
    query.minAttempts = readQueryCount(map, "min_attempts");
    query.updatedBefore = readQueryDate(map, "updated_before");
    query.rescheduledBefore = readQueryDate(map, "rescheduled_before");
    // The fallbacks here and below repeat the member defaults of ShipmentQuery, so they must
    // change along with them.
    query.rowState = readQueryName(
        map, "row_state", std::array{ShipmentRowState::active, ShipmentRowState::deleted, ShipmentRowState::all},
        rowStateName, ShipmentRowState::active);
    query.sortField = readQueryName(
        map, "sort_field",
        std::array{ShipmentSortField::createdAt, ShipmentSortField::amountToCollect, ShipmentSortField::trackingNumber},
        shipmentSortFieldName, ShipmentSortField::createdAt);
    query.sortDirection = readQueryName(map, "sort_dir", std::array{SortDirection::asc, SortDirection::desc},
                                        sortDirectionName, SortDirection::desc);
    // An absent or null size takes the struct's default of 50. A stored 5000 stays 5000 here, and
    // clampedPageSize is what holds it to 200.
    query.pageSize = readQueryCount(map, "page_size").value_or(ShipmentQuery{}.pageSize);
    return query;
}

}  // namespace tarvo
