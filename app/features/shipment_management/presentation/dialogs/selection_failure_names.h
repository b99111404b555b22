#pragma once

#include <QtCore/QList>
#include <QtCore/QStringList>

namespace tarvo {

struct Shipment;

// The failed shipments of a selection as the user knows them: their tracking numbers (the id of one
// without) joined in the order given, in the interface language's list form.
QString selectionFailureNames(const QStringList& failedIds, const QList<Shipment>& selection);

}  // namespace tarvo
