#pragma once

#include "core/utils/json.h"

#include <QtCore/QString>
#include <optional>

namespace tarvo {

// The signed-in user as far as the backend told.
struct BackendSessionUser {
    QString id;
    std::optional<QString> email;
    // The user's profile row, when a caller supplied one.
    std::optional<Json> profile;
};

// What the process knows of the signed-in account between requests, in memory only. Empty at start.
// Seeding and clearing also set the tenant's seller wording and line-haul switches.
class BackendSession {
public:
    static BackendSession& instance();

    const std::optional<BackendSessionUser>& user() const { return user_; }
    // The last profile answer: that of GET /api/v1/me, or the "user" of a sign-in answer.
    const std::optional<Json>& payload() const { return payload_; }

    // Takes any shape: the payload and both switches follow `me`; the user follows its "user" object
    // (or `me` itself) only when that has a non-empty "id", and keeps its profile only for the same id.
    void seedMe(const Json& me);
    void seed(QString id, std::optional<QString> email, std::optional<Json> profile);
    // Forgets user and payload and switches seller wording and line haul off.
    void clear();

private:
    BackendSession() = default;

    std::optional<BackendSessionUser> user_;
    std::optional<Json> payload_;
};

}  // namespace tarvo
