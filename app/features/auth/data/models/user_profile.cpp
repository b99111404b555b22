/*
 * Builds a user profile from one JSON row, and answers from its role and staff scope whether it
 * may work on every branch.
 */
#include "features/auth/data/models/user_profile.h"

#include "core/utils/json_optional_text.h"
#include "core/utils/json_record_fields.h"
#include "core/utils/type_error.h"

namespace tarvo {

UserProfile UserProfile::fromJson(const Json& row) {
    if (!row.is_object()) throw TypeError(u"profile: not an object"_s);
    UserProfile profile;
    const std::optional<QString> id = optionalJsonText(row, "id");
    if (!id) throw TypeError(u"profile: \"id\" is required"_s);
    profile.id = *id;
    for (const char* checked : {"email", "store_name", "phone"}) optionalJsonText(row, checked);
    optionalTruncatedField(presentField(row, "hub_id"), "hub_id");
    profile.fullName = optionalJsonText(row, "full_name").value_or(u"Unknown"_s);
    // A missing role is passed on as an empty text, which parseUserRole reads as merchant, the
    // same as an unknown role.
    profile.role = parseUserRole(optionalJsonText(row, "role").value_or(QString()));
    profile.companyId = optionalJsonText(row, "company_id");
    // A null balance is treated like an absent one and keeps the default 0.
    if (const auto balance = row.find("wallet_balance"); balance != row.end() && !balance->is_null()) {
        if (!balance->is_number()) throw TypeError(u"profile: \"wallet_balance\" is not a number"_s);
        profile.walletBalance = balance->get<double>();
    }
    profile.staffScope = optionalJsonText(row, "staff_scope");
    return profile;
}

bool UserProfile::isHqBranchAuthorized() const {
    if (role == UserRole::admin || role == UserRole::platformOwner) return true;
    // An absent staffScope compares unequal to the text, so operation staff without a scope get
    // false.
    return role == UserRole::operation && staffScope == u"company"_s;
}

}  // namespace tarvo
