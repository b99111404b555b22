#pragma once

#include "core/utils/json.h"

#include <QtCore/QDateTime>
#include <QtCore/QString>
#include <optional>

namespace tarvo {

// One merchant join request as the company sees it; statuses named are "pending", "approved", "rejected".
struct MerchantJoinRequestRow {
    QString id;
    QString fullName;
    QString phone;
    QString status = QStringLiteral("pending");
    std::optional<QString> storeName;
    std::optional<QString> city;
    std::optional<QString> email;
    std::optional<QString> notes;
    std::optional<QString> reviewNote;
    std::optional<QDateTime> createdAt;

    // Lenient: missing texts read empty, a missing status as "pending", an unreadable time as none.
    static MerchantJoinRequestRow fromJson(const Json& json);

    // Only the exact status "pending" can still be reviewed.
    bool isPending() const { return status == QStringLiteral("pending"); }

    friend bool operator==(const MerchantJoinRequestRow&, const MerchantJoinRequestRow&) = default;
};

}  // namespace tarvo
