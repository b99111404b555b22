#pragma once

#include <QtCore/QString>

namespace tarvo {

enum class AppStatusKind;

// How an account's role shows on its card: the label pair, the chip kind and the role colour (avatar
// and store icon). Any code outside the table, "guest" included, shows as "User".
struct UserRoleStyle {
    QString ar;
    QString en;
    AppStatusKind kind;
    quint32 colour;
};
UserRoleStyle userRoleStyle(const QString& roleCode);

}  // namespace tarvo
