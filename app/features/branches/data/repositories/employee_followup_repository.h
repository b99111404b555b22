#pragma once

#include "core/utils/json.h"
#include "core/network/laravel/query_params.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <qcoro/qcorotask.h>
#include <optional>

namespace tarvo {

// The branches a person follows up and what was sent to them, through the process's REST client. Holds
// nothing. The backend decides whose branches and shipments these are: the summary and shipment reads
// carry no account id. Rows are the answer's JSON objects as received, in its order. Client failures
// pass through; an answer without its list is a FormatError.
class EmployeeFollowupRepository {
public:
    // GET /api/v1/followup/summary: the objects of "data" (other elements are skipped).
    QCoro::Task<QList<Json>> fetchMyFollowupSummary() const;
    // GET /api/v1/followup/shipments (see followupShipmentsQuery): the objects of "rows".
    QCoro::Task<QList<Json>> fetchFollowupShipments(qint64 hubId, std::optional<QString> q,
                                                    std::optional<QStringList> statuses) const;
    // GET /api/v1/followup/assignments/<profile id>: the integer branch ids of "data".
    QCoro::Task<QList<qint64>> fetchFollowupHubIds(QString profileId) const;
    // PUT /api/v1/followup/assignments/<profile id> with the full set {"hub_ids": [...], "reason": null};
    // the answer unread.
    QCoro::Task<Json> setFollowupBranches(QList<qint64> hubIds, QString profileId) const;
};

// The readers of the three answers: the JSON objects of "data" (summary) or "rows" (shipments), other
// elements skipped, and the integer ids of "data" (assignments, TypeError for an element that is no
// number). An answer without its list is a FormatError.
QList<Json> followupSummaryRows(const Json& answer);
QList<Json> followupShipmentRows(const Json& answer);
QList<qint64> followupHubIds(const Json& answer);

// "hub_id", "limit" 200, "statuses" comma-joined only when given and not empty, "q" trimmed only when
// not blank.
QueryParams followupShipmentsQuery(qint64 hubId, const std::optional<QString>& q,
                                   const std::optional<QStringList>& statuses);

}  // namespace tarvo
