#pragma once

#include "core/utils/json.h"

#include <QtCore/QDate>
#include <QtCore/QString>

namespace tarvo {

// A report map as the backend sent it, with the signed-in user it was read for (empty when signed out)
// and its month (none for reports without one), so a screen never shows it to another user or month.
struct UserReport {
    QString ownerId;
    QDate month;
    Json data = Json::object();

    friend bool operator==(const UserReport&, const UserReport&) = default;
};

}  // namespace tarvo
