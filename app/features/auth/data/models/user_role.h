#pragma once

#include <QtCore/QString>

namespace tarvo {

// The nine roles of an account, in their fixed order.
enum class UserRole { platformOwner, admin, operation, hubManager, customerService, finance, merchant, courier, employee };

// The role's stored text ("hub_manager").
QString userRoleText(UserRole role);
// The role of a stored text; any other text reads as merchant.
UserRole parseUserRole(const QString& text);

}  // namespace tarvo
