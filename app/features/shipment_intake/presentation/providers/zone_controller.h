#pragma once

#include "features/shipment/data/models/zone.h"
#include "framework/state/controller.h"
#include "framework/state/notifier_provider.h"

#include <QtCore/QString>
#include <qcoro/qcorotask.h>

namespace tarvo {

// The zone changes of the zone screen. Each runs the repository call of its name and, only when it
// succeeded, reloads zonesProvider without waiting for it; a caller that needs the new list awaits that
// provider. Never throws: the outcome comes back to the caller, and the shared state follows whichever
// action finished last.
class ZoneController : public Controller<> {
public:
    // A created zone whose answer holds no readable row fails, yet still reloads the list: the backend
    // has made it.
    QCoro::Task<ActionOutcome<>> addZone(QString name, double baseCost, double extraWeightCost, double freeWeightKg);
    QCoro::Task<ActionOutcome<>> updateZone(qint64 zoneId, double baseCost, double extraWeightCost,
                                            double freeWeightKg);
    QCoro::Task<ActionOutcome<>> deleteZone(qint64 zoneId);
    QCoro::Task<ActionOutcome<>> restoreDefaultZones();

private:
    void reloadZones();
};

extern const NotifierProvider<ZoneController> zoneControllerProvider;

}  // namespace tarvo
