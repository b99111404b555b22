#pragma once

#include "core/utils/json.h"

#include <QtCore/QList>

namespace tarvo {

// The accounts of the admin users answer (already unwrapped from "data"): its "rows" list, else its
// "data" list, else the answer itself when it is a list; only the objects, in the backend's order.
QList<Json> userRowsOf(const Json& answer);

// The two tabs of the users page, each in the backend's order: merchants are the rows whose "role" is
// "merchant"; every other row, one without a role included, is staff.
struct UserTabs {
    QList<Json> staff;
    QList<Json> merchants;
};
UserTabs splitUserTabs(const QList<Json>& rows);

// Any value under "disabled_at" disables the account; else only an "is_active" of exactly false does.
bool isDisabledAccount(const Json& row);

// The row's "role" text; "guest" when missing or not a text.
QString accountRoleOf(const Json& row);

}  // namespace tarvo
