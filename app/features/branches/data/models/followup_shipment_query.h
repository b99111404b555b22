#pragma once

#include <QtCore/QHash>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <optional>

namespace tarvo {

// The key of one branch's follow-up shipment list. No status list and an empty one are different keys:
// the first asks for every status, the second is fetched on its own.
struct FollowupShipmentQuery {
    qint64 hubId = 0;
    std::optional<QStringList> statuses;
    std::optional<QString> q;

    friend bool operator==(const FollowupShipmentQuery&, const FollowupShipmentQuery&) = default;
};

size_t qHash(const FollowupShipmentQuery& query, size_t seed = 0);

}  // namespace tarvo
