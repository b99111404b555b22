#pragma once

#include <QtCore/QStringList>
#include <qcoro/qcorotask.h>

class QWidget;

namespace tarvo {

class ProviderContainer;

// Hands the shipments to an outside carrier: asks which active carrier takes them (or adds a new one),
// sends the handover (after which the seller report reads again), then shows what was handed and why
// each skipped order was not, with the handover sheet to print. True when at least one order was handed
// over; false for no ids, a dismissed choice and every failure. Never throws: failures show their
// friendly message on `context` while it is shown.
QCoro::Task<bool> handOverSelected(QWidget* context, ProviderContainer& container, QStringList shipmentIds);

}  // namespace tarvo
