#pragma once

#include "core/utils/json.h"
#include "features/branches/data/models/followup_shipment_query.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <optional>

namespace tarvo {

// The follow-up page's choices turned into what it shows and reads.

// The summary row shown: the one carrying the selected branch id, else the first (none without rows).
const Json* selectedFollowupRow(const QList<Json>& summary, std::optional<qint64> selectedHubId);
// The row's "hub_id" when it is an integer number.
std::optional<qint64> followupRowHubId(const Json& row);
// The list key: one status or none (all), the search trimmed or none when blank.
FollowupShipmentQuery followupListQuery(qint64 hubId, const std::optional<QString>& status, const QString& search);
// The fifteen statuses the page filters by, in menu order.
const QStringList& followupFilterStatuses();

}  // namespace tarvo
