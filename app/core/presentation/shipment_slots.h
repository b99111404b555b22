#pragma once

#include <QtCore/QStringList>
#include <qcoro/qcorotask.h>

class QWidget;

namespace tarvo {

class ProviderContainer;

// Where other features' dialogs join the shipment screens.

// Seller mode: hands the shipments to an outside carrier the user picks; true when at least one went.
QCoro::Task<bool> handShipmentsToCarrier(QWidget* context, ProviderContainer& container, QStringList shipmentIds);

// A sack shipment's pickup and hand-over photos; the sack is the shipment of that id.
QWidget* sackPhotosCardFor(const QString& shipmentId);

}  // namespace tarvo
