#include "features/auth/data/models/user_profile.h"

#include "core/utils/json_optional_text.h"
#include "core/utils/type_error.h"

namespace tarvo {

UserProfile UserProfile::fromJson(const Json& row) {
    if (!row.is_object()) throw TypeError(QStringLiteral("profile: not an object"));
    UserProfile profile;
    const std::optional<QString> id = optionalJsonText(row, "id");
    if (!id) throw TypeError(QStringLiteral("profile: \"id\" is required"));
    profile.id = *id;
    profile.fullName = optionalJsonText(row, "full_name").value_or(QStringLiteral("Unknown"));
    profile.role = parseUserRole(optionalJsonText(row, "role").value_or(QString()));
    profile.companyId = optionalJsonText(row, "company_id");
    if (const auto balance = row.find("wallet_balance"); balance != row.end() && !balance->is_null()) {
        if (!balance->is_number()) throw TypeError(QStringLiteral("profile: \"wallet_balance\" is not a number"));
        profile.walletBalance = balance->get<double>();
    }
    profile.staffScope = optionalJsonText(row, "staff_scope");
    return profile;
}

}  // namespace tarvo
