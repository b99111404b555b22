/*
 * Turns a named shipment query into JSON and back; the name is handled here and the query part is
 * left to ShipmentQueryCodec.
 */
#include "features/shipment/data/models/saved_shipment_filter.h"

#include "features/shipment/data/models/shipment_query_codec.h"

namespace tarvo {

Json SavedShipmentFilter::toJson() const { return Json{{"name", name}, {"query", ShipmentQueryCodec::toJson(query)}}; }

std::optional<SavedShipmentFilter> SavedShipmentFilter::fromJson(const Json& value) {
    if (!value.is_object()) return std::nullopt;
    const auto name = value.find("name");
    if (name == value.end() || name->is_null()) return std::nullopt;
    // A name stored as the number 12 is dumped to the text "12" and kept. Trimming comes before
    // the empty check below, so a name of spaces is dropped.
    const QString trimmed = (name->is_string() ? name->get<QString>() : QString::fromStdString(name->dump())).trimmed();
    const auto query = value.find("query");
    if (trimmed.isEmpty() || query == value.end() || !query->is_object()) return std::nullopt;
    return SavedShipmentFilter{trimmed, ShipmentQueryCodec::fromJson(*query)};
}

bool SavedShipmentFilter::sameName(const QString& a, const QString& b) {
    return a.trimmed().toLower() == b.trimmed().toLower();
}

}  // namespace tarvo
