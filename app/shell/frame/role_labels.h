#pragma once

#include "core/models/user_role.h"

#include <QtCore/QString>

namespace tarvo {

// The role's name as the user menu and the drawer header show it, chosen by the language alone.
QString roleLabel(UserRole role, bool english);

}  // namespace tarvo
