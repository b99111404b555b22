#pragma once

#include "core/utils/json.h"

#include <QtCore/QString>
#include <optional>

namespace tarvo {

struct BackendSessionUser;

// The signed-in user as the sign-in state hands it out. Only the id and the e-mail carry information;
// the other fields have the fixed values of a REST-backend account.
struct AuthUser {
    QString id;
    std::optional<QString> email;
    QString aud = u"authenticated"_s;
    QString createdAt;  // when this value was built, UTC ISO 8601
    Json appMetadata = Json::object();
    Json userMetadata = Json::object();
    bool isAnonymous = false;

    // The user held by the backend session, stamped with the current moment.
    static AuthUser fromSession(const BackendSessionUser& user);

    friend bool operator==(const AuthUser&, const AuthUser&) = default;
};

}  // namespace tarvo
