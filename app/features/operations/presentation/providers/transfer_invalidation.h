#pragma once

#include <QtCore/QString>
#include <QtCore/QStringList>
#include <functional>
#include <optional>

namespace tarvo {

class ProviderContainer;

// What a created, cancelled or received transfer manifest changes, refreshed on both of its branches:
// every cached page of branch shipments, transfers and warehouse shipments; the warehouse summary,
// overview counters and report snapshot of the origin and the target hub (once when they are the
// same); the manifest's items when its id is not empty. Then the shipments it names, each once (their
// details and branch state), or, when it names none, every open shipment detail through
// `refreshShipmentDetails`. Makes no request and never fails: entries reload when next watched.
void invalidateTransferScopes(ProviderContainer& container, const std::function<void()>& refreshShipmentDetails,
                              const QString& manifestId, std::optional<qint64> originHubId,
                              std::optional<qint64> targetHubId,
                              const std::optional<QStringList>& affectedShipmentIds = std::nullopt);

// The step every caller passes as `refreshShipmentDetails`: one more on shipmentDetailRefreshProvider.
std::function<void()> shipmentDetailRefreshStep(ProviderContainer& container);

}  // namespace tarvo
