#pragma once

#include "features/auth/data/models/user_profile.h"

#include <optional>

namespace tarvo {

// A signed-in profile of the role, by default in company "c-1" and without a staff scope.
inline UserProfile shellProfile(UserRole role, std::optional<QString> companyId = u"c-1"_s,
                                std::optional<QString> staffScope = std::nullopt) {
    UserProfile profile;
    profile.id = u"u-1"_s;
    profile.fullName = u"mona adel"_s;
    profile.role = role;
    profile.companyId = std::move(companyId);
    profile.staffScope = std::move(staffScope);
    return profile;
}

}  // namespace tarvo
