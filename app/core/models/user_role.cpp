/*
 * Converts roles to their stored texts and back through one table indexed by the enum's number, so
 * both directions depend on its order matching UserRole.
 */
#include "core/models/user_role.h"

#include <array>

namespace tarvo {

namespace {

// In the order of UserRole.
constexpr std::array<const char*, 9> roleTexts{
    "platform_owner", "merchant", "courier", "admin", "operation", "hub_manager", "customer_service", "finance", "employee",
};

}  // namespace

QString userRoleText(UserRole role) { return QString::fromLatin1(roleTexts[static_cast<std::size_t>(role)]); }

UserRole parseUserRole(const QString& text) {
    for (std::size_t index = 0; index < roleTexts.size(); ++index)
        if (text == QLatin1String(roleTexts[index])) return static_cast<UserRole>(index);
    // Empty text and other letter cases, such as "Admin", also end here.
    return UserRole::merchant;
}

}  // namespace tarvo
