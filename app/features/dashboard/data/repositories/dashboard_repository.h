#pragma once

#include "core/utils/json.h"
#include "features/dashboard/data/models/dashboard_period.h"

#include <qcoro/qcorotask.h>
#include <functional>

namespace tarvo {



// The dashboard's gateway: the statistics by role and today's operations picture.
class DashboardRepository {
public:
    // Runs one of the backend's named queries ("dashboard_counts", "operations_today") and answers its
    // object.
    using NamedQueryRunner = std::function<QCoro::Task<Json>(QString name)>;

    explicit DashboardRepository(NamedQueryRunner runner);

    // The REST runner: "operations_today" is GET /api/v1/operations/today, every other name GET
    // /api/v1/dashboard; each answers the reply's "data" object, else the reply.
    static QCoro::Task<Json> defaultRpc(QString name);

    // The platform owner, administrators and operation staff get the company-wide counts, which take no
    // period; every other role the period summary (GET /api/v1/shipments/summary), a merchant's or a
    // courier's narrowed to their own shipments. Throws what the REST client throws, and TypeError for a
    // count that is not a number.
    QCoro::Task<Json> getStats(QString userId, QString roleKey, DashboardPeriodWindow window) const;

    QCoro::Task<Json> fetchOperationsToday() const;

private:
    NamedQueryRunner runner_;
};

}  // namespace tarvo
