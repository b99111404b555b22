/*
 * Turns the user of a backend session into an AuthUser.
 */
#include "features/auth/data/models/auth_user.h"

#include "core/network/laravel/backend_session.h"

#include <QtCore/QDateTime>

namespace tarvo {

AuthUser AuthUser::fromSession(const BackendSessionUser& user) {
    AuthUser authUser;
    authUser.id = user.id;
    authUser.email = user.email;
    // The time of this call in UTC, with milliseconds, not a value from the session.
    authUser.createdAt = QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs);
    return authUser;
}

}  // namespace tarvo
