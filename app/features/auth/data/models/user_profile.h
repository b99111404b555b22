#pragma once

#include "core/models/user_role.h"
#include "core/utils/json.h"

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
    // of the wrong kind throws TypeError, also under the keys it checks without keeping them ("email",
    // "store_name" and "phone" must be texts, "hub_id" a number); a number sent as text is refused.
    static UserProfile fromJson(const Json& row);

    // Admins and the platform owner, and operation staff of company-wide scope, may work on every branch.
    bool isHqBranchAuthorized() const;

    friend bool operator==(const UserProfile&, const UserProfile&) = default;
};

}  // namespace tarvo
