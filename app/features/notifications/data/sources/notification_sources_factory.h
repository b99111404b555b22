#pragma once

#include "core/models/user_role.h"
#include "features/notifications/data/sources/notification_source.h"

#include <QtCore/QList>
#include <memory>
#include <optional>

namespace tarvo {

class PreferenceStore;

using NotificationSources = QList<std::shared_ptr<NotificationSource>>;

// The sources of a role, in the order the center merges their results.
class NotificationSourcesFactory {
public:
    virtual ~NotificationSourcesFactory() = default;
    virtual NotificationSources forRole(UserRole role, const std::optional<QString>& companyId,
                                        const QString& userId) const = 0;
};

// The sources over the REST backend: none outside the REST mode or without a company; admins see join
// requests and customer requests, operation staff and hub managers customer requests, customer service
// also open complaints, merchants their shipments' status changes and couriers new assignments; the
// platform owner, finance and employees have none. Every call makes new sources.
class LaravelNotificationSources : public NotificationSourcesFactory {
public:
    LaravelNotificationSources(NotificationSourceContext context, PreferenceStore& store, bool restMode);
    // The process's client, clock, preference store and backend mode.
    LaravelNotificationSources();

    NotificationSources forRole(UserRole role, const std::optional<QString>& companyId,
                                const QString& userId) const override;

private:
    NotificationSourceContext context_;
    PreferenceStore& store_;
    bool restMode_;
};

}  // namespace tarvo
