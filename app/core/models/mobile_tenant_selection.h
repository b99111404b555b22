#pragma once

#include "core/models/brand_config.h"

#include <QtCore/QDateTime>

namespace tarvo {

// The company this installation remembers from its last sign-in or company-code look-up.
struct MobileTenantSelection {
    BrandConfig brand;
    QDateTime selectedAt;  // local time

    // {"brand": ..., "selected_at": local ISO 8601 time with milliseconds and no zone}.
    Json toJson() const;
    // Nothing when "brand" is not an object that makes a brand; a missing, null or unreadable time is
    // the Unix epoch. A wrongly typed field throws TypeError.
    static std::optional<MobileTenantSelection> fromJson(const Json& json);

    friend bool operator==(const MobileTenantSelection&, const MobileTenantSelection&) = default;
};

// "tarvo.mobile_tenant.<release variant>.v1".
QString mobileTenantPreferenceKey();

}  // namespace tarvo
