#pragma once

#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QtGlobal>
#include <optional>
#include <qcoro/qcorotask.h>

class QWidget;

namespace tarvo {

class ProviderContainer;

// Where other features' pages join the runsheet screens.

// The review of a runsheet's delivery attempts on the delivery charge page, over the whole window;
// completes once that page has been closed. `isAdmin` lets the page edit the charge policies too.
QCoro::Task<> reviewRunsheetDeliveryAttempts(QWidget* context, bool isAdmin, qint64 runsheetId);

// After a branch cancelled or received a transfer manifest: the operations' transfer invalidation, with
// one more on the shipment-detail counter when it names no shipment.
void refreshTransferScopes(ProviderContainer& container, const QString& manifestId, std::optional<qint64> originHubId,
                           std::optional<qint64> targetHubId, const std::optional<QStringList>& affectedShipmentIds);

}  // namespace tarvo
