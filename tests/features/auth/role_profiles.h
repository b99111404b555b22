#pragma once

#include "features/auth/data/models/user_profile.h"

namespace tarvo {

// User "u1" of company "co1" in the role, with an empty wallet.
inline UserProfile roleProfile(UserRole role) { return UserProfile{u"u1"_s, u"N"_s, role, u"co1"_s, 0, std::nullopt}; }

}  // namespace tarvo
