#pragma once

#include "core/utils/json.h"
#include "framework/state/future_provider.h"
#include "framework/state/provider.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <memory>
#include <optional>

namespace tarvo {

class NotificationRepository;

// The messaging repository of the signed-in user: made afresh whenever another user signs in or the
// user signs out, and with it every list below.
extern const Provider<std::shared_ptr<const NotificationRepository>> notificationRepositoryProvider;

// The WhatsApp gateway's session status of the signed-in user's company (the answer's "data" object),
// read again after an invalidation and for another user; a failed read is its error.
extern const FutureProvider<Json> baileysStatusProvider;

// Per company id: the merchant group links, and the gateway's group statistics.
extern const FutureProviderFamily<QList<Json>, std::optional<QString>> waGroupsProvider;
extern const FutureProviderFamily<Json, std::optional<QString>> waGroupStatsProvider;
// The company's active merchants the links are made for (the first 200).
extern const FutureProvider<QList<Json>> merchantsListProvider;
// Per company id: the status template records, in the backend's order.
extern const FutureProviderFamily<QList<Json>, std::optional<QString>> waTemplatesProvider;

// The company's operational alerts and its notification outbox, in the backend's order.
extern const FutureProvider<QList<Json>> operationalAlertsProvider;
extern const FutureProvider<QList<Json>> notificationOutboxProvider;

}  // namespace tarvo
