#pragma once

#include <QtCore/QList>
#include <QtCore/QString>
#include <qcoro/qcorotask.h>

namespace tarvo {

struct Zone;

// The company's delivery zones on the backend. It holds no state; a caller keeps the object while its
// tasks run. Failures are the REST client's BackendApiException, which nothing here catches, and the
// TypeError or FormatError of a row or count that cannot be read. No call carries an idempotency key.
class ZoneRepository {
public:
    // The first 100 zones in the answer's order; an answer without a "data" list gives none. One row
    // that does not read fails the whole list.
    QCoro::Task<QList<Zone>> getZones() const;
    // The new zone, read from the answer; an answer holding no readable row fails after the backend
    // has created it.
    QCoro::Task<Zone> createZone(QString name, double baseCost, double extraWeightCost, double freeWeightKg) const;
    // The name is never sent: a zone keeps its name.
    QCoro::Task<void> updateZone(qint64 zoneId, double baseCost, double extraWeightCost, double freeWeightKg) const;
    QCoro::Task<void> deleteZone(qint64 zoneId) const;
    // The merchant pricing rules that refer to the zone: the answer's "meta.total" when it carries one
    // (a total that is no JSON number fails), else the rows of its one-row page.
    QCoro::Task<qint64> countMerchantPricingRules(qint64 zoneId) const;
    // Whether one shipment refers to the zone.
    QCoro::Task<bool> zoneHasShipments(qint64 zoneId) const;
    // Asks the backend to add the default zones the company lacks.
    QCoro::Task<void> restoreDefaultZones() const;
};

}  // namespace tarvo
