#pragma once

#include "core/utils/json.h"
#include "features/dashboard/data/models/dashboard_period.h"

#include <qcoro/qcorotask.h>
#include <functional>

namespace tarvo {

// The dashboard's gateway to the statistics by role.
class DashboardRepository {
public:
    // Runs one of the backend's named queries ("dashboard_counts") and answers its object.
    using NamedQueryRunner = std::function<QCoro::Task<Json>(QString name)>;

    explicit DashboardRepository(NamedQueryRunner runner);

    // The REST runner: GET /api/v1/dashboard, answering the reply's "data" object, else the reply.
    static QCoro::Task<Json> defaultRpc(QString name);

    // The platform owner, administrators and operation staff get the company-wide counts, which take no
    // period; every other role the period summary (GET /api/v1/shipments/summary), a merchant's or a
    // courier's narrowed to their own shipments. Throws what the REST client throws, and TypeError for a
    // count that is not a number.
    QCoro::Task<Json> getStats(QString userId, QString roleKey, DashboardPeriodWindow window) const;

private:
    NamedQueryRunner runner_;
};

}  // namespace tarvo
