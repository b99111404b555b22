#pragma once

#include "core/utils/json.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <qcoro/qcorotask.h>

namespace tarvo {

// The backend calls of the courier page: the directory with its operational summary, and a courier's
// settings. Failures are the backend's errors.
class CourierFleetRepository {
public:
    // GET /api/v1/couriers, then the ops summary of every id it lists (in requests of bounded addresses,
    // also for no courier), merged by mergeCourierSummary. Either call failing fails the whole list.
    QCoro::Task<QList<Json>> loadCouriers() const;
    // PATCH /api/v1/profiles/<id> with the settings body.
    QCoro::Task<void> updateCourierSettings(QString courierId, Json body) const;
};

}  // namespace tarvo
