#pragma once

#include "core/utils/json.h"
#include "features/shipment/data/models/shipment_query.h"

#include <QtCore/QString>
#include <optional>

namespace tarvo {

// A shipment query kept under a name the user gave it; the name is trimmed and never empty.
struct SavedShipmentFilter {
    QString name;
    ShipmentQuery query;

    // {"name": ..., "query": the codec's form}.
    Json toJson() const;
    // A filter from a stored element: an object whose "name", in its text form and trimmed, is not empty and
    // whose "query" is an object; nothing otherwise. Throws FormatError when the query is unreadable.
    static std::optional<SavedShipmentFilter> fromJson(const Json& value);

    // Two names are the same when they match trimmed and lower-cased.
    static bool sameName(const QString& a, const QString& b);

    friend bool operator==(const SavedShipmentFilter&, const SavedShipmentFilter&) = default;
};

}  // namespace tarvo
