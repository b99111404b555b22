#pragma once

#include "core/utils/json.h"
#include "features/auth/data/models/user_role.h"

#include <QtCore/QString>
#include <optional>

namespace tarvo {

// The signed-in user's profile as the screens and the route guard read it.
struct UserProfile {
    QString id;
    QString fullName;
    UserRole role = UserRole::merchant;
    std::optional<QString> companyId;
    double walletBalance = 0;
    std::optional<QString> staffScope;

    // A profile row: "id" is required text; a missing name reads "Unknown", a missing balance 0. A value
    // of the wrong kind throws TypeError.
    static UserProfile fromJson(const Json& row);

    friend bool operator==(const UserProfile&, const UserProfile&) = default;
};

}  // namespace tarvo
