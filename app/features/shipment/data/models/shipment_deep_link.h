#pragma once

#include <QtCore/QMap>
#include <QtCore/QString>
#include <optional>

namespace tarvo {

struct ShipmentQuery;

// A link into the shipment table filtered by the query: "/shipments" and, in this order and each only
// when it filters, "s" (stored statuses joined with ","), "att" (least attempts), "un" ("1" for
// unassigned only), "ub" and "rb" (updated and rescheduled before) and "q" (the search). No other
// field of the query travels.
QString shipmentDeepLinkUri(const ShipmentQuery& query);

// The shipment filter a link carries in its query (already decoded), every other field at its default;
// nothing when the link carries no filter.
std::optional<ShipmentQuery> parseShipmentDeepLinkQuery(const QMap<QString, QString>& query);

}  // namespace tarvo
