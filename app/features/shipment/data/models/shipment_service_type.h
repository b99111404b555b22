#pragma once

#include <QtCore/QStringList>

namespace tarvo {

// The service types a shipment can be sent with, in the order filters offer them.
const QStringList& shipmentServiceTypeCodes();

// The label of a service type in the interface language; a code not among them shows as it is stored.
QString shipmentServiceTypeLabel(const QString& code);

}  // namespace tarvo
