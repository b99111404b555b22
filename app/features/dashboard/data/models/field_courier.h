#pragma once

#include "core/utils/json.h"

#include <QtCore/QDateTime>
#include <optional>

namespace tarvo {

// One courier working today, as GET /api/v1/couriers/field-today lists them.
struct FieldCourier {
    QString name;
    qint64 activeCount = 0;  // shipments still carried
    qint64 deliveredToday = 0;
    double cashOnHand = 0;
    bool online = false;
    std::optional<QDateTime> lastSeen;  // local time

    // The name trimmed; counts as JSON numbers cut toward zero (missing or null: 0, any other kind throws
    // TypeError); the cash read tolerantly (0 when unreadable); online only for the JSON value true; the
    // last-seen time as ISO 8601 (a time without a zone is local), none when unreadable.
    static FieldCourier fromJson(const Json& row);

    // A courier with shipments who has sent no position for more than 30 minutes, or none at all.
    bool silentFor(const QDateTime& now) const;

    friend bool operator==(const FieldCourier&, const FieldCourier&) = default;
};

}  // namespace tarvo
