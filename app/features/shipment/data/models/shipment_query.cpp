/*
 * Turns a shipment query into the forms other code needs. toFilters gives the backend's filter
 * keys, while signature flattens filter and sort into one text that qHash builds on. Sorting and
 * page size stay out of toFilters, so whoever reads a page must pass them separately. A new filter
 * field has to be added to both toFilters and signature, or two different filters would share a
 * signature.
 */
#include "features/shipment/data/models/shipment_query.h"

#include "features/shipment/data/models/shipment_enum_names.h"

#include "core/network/laravel/laravel_json_text.h"
#include "core/utils/iso_date_time.h"

#include <QtCore/QStringList>
#include <algorithm>

namespace tarvo {

namespace {

// An empty text counts as no filter, the same as an absent one, which is how copyWith can clear a
// text filter.
bool filters(const std::optional<QString>& text) { return text && !text->isEmpty(); }

// Field and Change may differ: a plain QString can be assigned to an optional<QString> field. A
// change can therefore set such a field to an empty text, but not back to nullopt.
template <typename Field, typename Change>
void take(Field& field, const std::optional<Change>& change) {
    if (change) field = *change;
}

// An absent value becomes the word "null", so a missing minimum and a minimum of 0 give different
// signatures.
QString partOf(const std::optional<double>& value) { return value ? jsonText(Json(*value)) : u"null"_s; }
QString partOf(const std::optional<int>& value) { return value ? QString::number(*value) : u"null"_s; }
QString partOf(const std::optional<QDateTime>& value) { return value ? isoDateTimeText(*value) : u"null"_s; }
QString partOf(bool value) { return value ? u"true"_s : u"false"_s; }

}  // namespace

QString shipmentSortFieldName(ShipmentSortField field) {
    switch (field) {
    case ShipmentSortField::createdAt:
        return u"createdAt"_s;
    case ShipmentSortField::amountToCollect:
        return u"amountToCollect"_s;
    case ShipmentSortField::trackingNumber:
        return u"trackingNumber"_s;
    }
    // Reached only by a value outside the enumeration. With no default case, compilers can warn
    // when a new enumerator is not handled above.
    return {};
}

QString shipmentSortFieldText(ShipmentSortField field) {
    switch (field) {
    case ShipmentSortField::createdAt:
        return u"created_at"_s;
    case ShipmentSortField::amountToCollect:
        return u"amount_to_collect"_s;
    case ShipmentSortField::trackingNumber:
        return u"tracking_number"_s;
    }
    return {};
}

QString sortDirectionText(SortDirection direction) { return direction == SortDirection::asc ? u"asc"_s : u"desc"_s; }

QString shipmentRowStateText(ShipmentRowState state) {
    switch (state) {
    case ShipmentRowState::active:
        return u"active"_s;
    case ShipmentRowState::deleted:
        return u"deleted"_s;
    case ShipmentRowState::all:
        return u"all"_s;
    }
    return {};
}

// A size of 5 gives 10, 500 gives 200 and 50 stays 50; pageSize itself is left unchanged.
int ShipmentQuery::clampedPageSize() const { return std::clamp(pageSize, 10, 200); }

Json ShipmentQuery::toFilters() const {
    Json json = Json::object();
    if (!search.isEmpty()) json["q"] = search;
    if (!statuses.isEmpty()) {
        // The reference points at the array inside json, so the statuses are appended in place.
        Json& stored = json["statuses"] = Json::array();
        for (ShipmentStatus status : statuses) stored.push_back(shipmentStatusDbValue(status));
    }
    if (filters(merchantId)) json["merchant_id"] = *merchantId;
    if (filters(courierId)) json["courier_id"] = *courierId;
    // A false flag is left out and not sent as false.
    if (unassignedOnly) json["unassigned"] = true;
    if (assignedOnly) json["assigned"] = true;
    if (inTransitToBranchOnly) json["in_transit_to_branch"] = true;
    if (filters(city)) json["city"] = *city;
    if (filters(serviceType)) json["service_type"] = *serviceType;
    // Tests for presence, not for the amount, so a bound of 0 is still sent.
    if (minCod) json["cod_min"] = *minCod;
    if (maxCod) json["cod_max"] = *maxCod;
    if (createdFrom) json["created_from"] = isoDateTimeText(*createdFrom);
    if (createdTo) json["created_to"] = isoDateTimeText(*createdTo);
    if (minAttempts) json["min_attempts"] = *minAttempts;
    if (updatedBefore) json["updated_before"] = isoDateTimeText(*updatedBefore);
    if (rescheduledBefore) json["rescheduled_before"] = isoDateTimeText(*rescheduledBefore);
    json["row_state"] = shipmentRowStateText(rowState);
    return json;
}

// Fields that ShipmentQueryChanges lacks, such as the city, amounts, dates, row state, sorting and
// page size, carry over unchanged. An empty status list in the changes clears that filter.
ShipmentQuery ShipmentQuery::copyWith(const ShipmentQueryChanges& changes) const {
    ShipmentQuery copy = *this;
    take(copy.search, changes.search);
    take(copy.statuses, changes.statuses);
    take(copy.merchantId, changes.merchantId);
    take(copy.courierId, changes.courierId);
    take(copy.unassignedOnly, changes.unassignedOnly);
    take(copy.assignedOnly, changes.assignedOnly);
    take(copy.inTransitToBranchOnly, changes.inTransitToBranchOnly);
    take(copy.serviceType, changes.serviceType);
    return copy;
}

// The parts have fixed places and an absent one still fills its place, so a merchant id cannot be
// taken for a courier id. The default query ends in "active|createdAt|desc".
QString ShipmentQuery::signature() const {
    QStringList positions;
    for (ShipmentStatus status : statuses) positions << QString::number(static_cast<int>(status));
    const QStringList parts{
        search,
        positions.join(u','),
        merchantId.value_or(QString()),
        courierId.value_or(QString()),
        partOf(unassignedOnly),
        partOf(assignedOnly),
        partOf(inTransitToBranchOnly),
        city.value_or(QString()),
        serviceType.value_or(QString()),
        partOf(minCod),
        partOf(maxCod),
        partOf(createdFrom),
        partOf(createdTo),
        partOf(minAttempts),
        partOf(updatedBefore),
        partOf(rescheduledBefore),
        shipmentRowStateText(rowState),  // the value names and the texts sent are the same words
        shipmentSortFieldName(sortField),
        sortDirectionText(sortDirection),
    };
    return parts.join(u'|');
}

// The signature leaves the page size out but operator== compares it, so it is mixed in here to
// help keep queries that differ only in size apart.
size_t qHash(const ShipmentQuery& query, size_t seed) { return qHashMulti(seed, query.signature(), query.pageSize); }

}  // namespace tarvo
