#pragma once

#include <QtCore/QMap>
#include <QtCore/QString>
#include <optional>

namespace tarvo {

struct ShipmentQuery;

// The shipment filter a link carries in its query ("s", "att", "un", "ub", "rb", "q"); nothing when
// the link carries no filter.
std::optional<ShipmentQuery> parseShipmentDeepLinkQuery(const QMap<QString, QString>& query);

}  // namespace tarvo
