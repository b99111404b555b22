#pragma once

#include "features/shipment/data/models/zone.h"
#include "framework/state/consumer_view.h"

#include <qcoro/qcorotask.h>

namespace tarvo {

class DraggableAddZoneControl;
class ZonePriceList;

// The company's delivery zones with their rates ("/zones"): add a zone, change its rates, delete it
// behind two guards (no shipment may use it; linked merchant rules need its name typed) and add the
// governorates of Egypt the company lacks. The list comes from zonesProvider, every change goes
// through ZoneController, and each flow reports its own outcome; a flow whose page closed meanwhile
// stops without a dialog or a message.
class ZoneManagementScreen : public ConsumerView {
    Q_OBJECT
public:
    explicit ZoneManagementScreen(QWidget* parent = nullptr);

    QCoro::Task<> showAddZoneDialog();
    QCoro::Task<> showEditZoneDialog(Zone zone);
    QCoro::Task<> confirmDeleteZone(Zone zone);
    QCoro::Task<> addMissingGovernorates();

private:
    QCoro::Task<> restoreGovernorates();

    ZonePriceList* list_;
    DraggableAddZoneControl* addButton_;
};

}  // namespace tarvo
