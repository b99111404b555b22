#pragma once

#include "core/utils/json.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <qcoro/qcorotask.h>
#include <optional>

namespace tarvo {

class LaravelTarvoBackend;

// Courier positions, the courier directory, field and workload overviews, and cash custody. Object
// answers are the answer's "data" object, else an empty object; lists keep only the objects. Filters
// (a JSON object, or null for none) travel as the query, null entries left out.
class LaravelCourierApi {
public:
    explicit LaravelCourierApi(LaravelTarvoBackend& backend) : backend_(backend) {}

    // The signed-in courier's position. The readings the device did not give (or gave as no finite
    // number) are passed as nothing and left out of the body.
    QCoro::Task<void> publishLocation(double latitude, double longitude, std::optional<double> accuracyMeters,
                                      std::optional<double> headingDegrees, std::optional<double> speedMps);
    QCoro::Task<void> markOffline();
    // The backend's road route from that position through the courier's shipments: the whole answer.
    QCoro::Task<Json> optimizeRoute(double latitude, double longitude);

    QCoro::Task<QList<Json>> locations(const Json& filters = nullptr);
    // All couriers, or those of one company when it is given.
    QCoro::Task<QList<Json>> directory(const std::optional<QString>& companyId = std::nullopt);
    QCoro::Task<QList<Json>> fieldToday();
    // The workload rows, as {"data": rows} when the answer lists them.
    QCoro::Task<Json> opsSummary(const QStringList& courierIds);
    QCoro::Task<QList<Json>> opsSummaryRows(const QStringList& courierIds);
    // opsSummary of many couriers in as many requests, one after another, as keep each address shorter
    // than `maxAddressBytes`: one answer per request, in order. No courier still sends one request.
    QCoro::Task<QList<Json>> opsSummaryInChunks(QStringList courierIds, qsizetype maxAddressBytes = 8 * 1024);
    QCoro::Task<Json> staffCustody(const Json& filters = nullptr);

private:
    LaravelTarvoBackend& backend_;
};

}  // namespace tarvo
