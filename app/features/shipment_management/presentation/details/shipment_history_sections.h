#pragma once

#include <QtCore/QString>

class QWidget;

namespace tarvo {

class ProviderContainer;

// The history sections of the shipment details page, each following its provider for the shipment:
// loading, the friendly error with a retry, the empty text, or the records.

// Every loaded event, newest first as the server sends them, the first one marked; "Load Older Events"
// while more follow, a spinner while they load.
QWidget* detailsTimelineSection(const QString& shipmentId, ProviderContainer& container);
// The status changes and edits among the events the timeline has loaded (at most 15).
QWidget* detailsAuditSection(const QString& shipmentId, ProviderContainer& container);
QWidget* detailsAttemptsSection(const QString& shipmentId, ProviderContainer& container);

}  // namespace tarvo
