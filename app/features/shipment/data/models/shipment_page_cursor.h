#pragma once

#include "core/utils/json.h"

#include <QtCore/QString>
#include <optional>

namespace tarvo {

// Where a page starts. Against the REST backend `v` is "page:" and the page number (the first page
// is 1) and `id` is empty.
struct ShipmentPageCursor {
    QString v;
    QString id;

    static ShipmentPageCursor forPage(qint64 page);
    // The page a cursor names; 1 for none, or for one that names no page number.
    static qint64 pageOf(const std::optional<ShipmentPageCursor>& cursor);

    // Both keys are required texts (TypeError otherwise).
    static ShipmentPageCursor fromJson(const Json& json);
    Json toJson() const;

    friend bool operator==(const ShipmentPageCursor&, const ShipmentPageCursor&) = default;
};

}  // namespace tarvo
