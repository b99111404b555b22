#pragma once

#include "core/utils/json.h"
#include "framework/state/future_provider.h"

#include <QtCore/QDateTime>
#include <QtCore/QHashFunctions>
#include <QtCore/QList>
#include <QtCore/QString>
#include <optional>

namespace tarvo {

struct CourierPerformanceKey {
    QDateTime start;
    QDateTime end;
    friend bool operator==(const CourierPerformanceKey&, const CourierPerformanceKey&) = default;
};
inline size_t qHash(const CourierPerformanceKey& key, size_t seed = 0) { return qHashMulti(seed, key.start, key.end); }

// The merchants a create or upload form may choose from: none for merchants and couriers (and
// without a profile, without asking), every company's for the platform owner, the own company's for
// everybody else.
extern const FutureProvider<QList<Json>> merchantDirectoryProvider;
// The merchants a bulk upload may import for: those of the signed-in profile's own company only (the
// platform owner's included), none for a merchant, without a profile or without a company.
extern const FutureProvider<QList<Json>> bulkUploadMerchantsProvider;
// The signed-in courier's report; read again whenever today's operational views reload.
extern const FutureProviderFamily<Json, CourierPerformanceKey> courierPerformanceReportProvider;

}  // namespace tarvo
