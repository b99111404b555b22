#pragma once

#include "core/utils/json.h"
#include "features/admin/data/models/delivery_charge_policy.h"

#include <QtCore/QString>
#include <qcoro/qcorotask.h>
#include <optional>

namespace tarvo {

// The backend calls of the delivery charge page; none carries an idempotency key. Failures are the
// backend's errors, and a load of the wrong shape fails with FormatError.
class DeliveryChargeRepository {
public:
    // GET /api/v1/delivery-charge-policies, then GET /api/v1/delivery-attempt-charges with "decision",
    // "offset" and, when given, "runsheet_id".
    QCoro::Task<DeliveryChargeData> load(QString decision, int offset, std::optional<qint64> runsheetId) const;
    // POST /api/v1/delivery-charge-policies with a body of policyBody.
    QCoro::Task<void> savePolicy(Json body) const;
    // POST /api/v1/delivery-attempt-charges/<attempt id>/decision.
    QCoro::Task<void> decide(QString attemptId, Json decision) const;
};

}  // namespace tarvo
