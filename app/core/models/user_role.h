#pragma once

#include <QtCore/QString>

namespace tarvo {

// The nine roles of an account, in their fixed order: navigation, dashboards and role labels choose by
// position.
enum class UserRole { platformOwner, merchant, courier, admin, operation, hubManager, customerService, finance, employee };

// The role's stored text ("hub_manager"), as the backend keeps it and every comparison uses it.
QString userRoleText(UserRole role);
// The role whose stored text equals the text exactly (case-sensitive); any other text reads as merchant.
UserRole parseUserRole(const QString& text);

}  // namespace tarvo
