/*
 * Runs the route guard around the pure rule set: it gathers the facts for one navigation, asks
 * decideRoute() and carries out the answer. An empty result lets the navigation go on, and a text
 * is the location to go to instead. Public pages are answered first, before the account or its
 * profile is looked at, so they never wait for the backend.
 */
#include "shell/routes/route_guard.h"

#include "core/localization/business_terms.h"
#include "core/network/laravel/backend_session.h"
#include "features/auth/data/repositories/auth_repository.h"
#include "framework/async/with_timeout.h"
#include "shell/routes/route_guard_decision.h"

#include <QtCore/QDebug>
#include <exception>

namespace tarvo {

namespace {

// The profile row the session keeps: the one given with the user, else the account of the last
// profile answer.
std::optional<Json> sessionProfileRow() {
    // The payload may wrap the account in a "user" object or be the account itself; the wrapped
    // object is preferred. Without a session user no old payload is used.
    const BackendSession& session = BackendSession::instance();
    if (!session.user()) return std::nullopt;
    if (session.user()->profile) return session.user()->profile;
    const std::optional<Json>& payload = session.payload();
    if (!payload || !payload->is_object()) return std::nullopt;
    const auto user = payload->find("user");
    if (user != payload->end() && user->is_object()) return *user;
    return payload;
}

// Holds the repository until the look-up ends, also when the guard stopped waiting for it.
QCoro::Task<std::optional<Json>> profileRow(std::shared_ptr<AuthRepository> repository, QString userId) {
    co_return co_await repository->getUserProfile(userId);
}

// Failures end in an empty row, not in an exception: a thrown error, a timeout included, and a
// missing profile both lead to the session's row.
QCoro::Task<std::optional<GuardProfile>> lookUpProfile(std::shared_ptr<AuthRepository> repository, QString userId) {
    std::optional<Json> row;
    try {
        row = co_await withTimeout(profileRow(repository, userId), repository->timeLimits().profileWait);
        if (!row) qDebug() << "Laravel route guard profile lookup failed: no profile";
    } catch (const std::exception& error) {
        qDebug() << "Laravel route guard profile lookup failed:" << error.what();
    }
    if (!row) row = sessionProfileRow();
    if (!row) co_return std::nullopt;
    co_return GuardProfile::fromRow(*row);
}

QCoro::Task<std::optional<QString>> guardNavigation(std::shared_ptr<AuthRepository> repository, QString location,
                                                    QString path) {
    // publicPageAnswer() gives only proceed or redirect, so sign-out needs no case here.
    if (auto answer = publicPageAnswer(location, path))
        co_return answer->kind == GuardAnswer::Kind::Redirect ? std::optional(answer->location) : std::nullopt;

    GuardSituation situation{location, path, false, std::nullopt, false};
    if (const std::optional<AuthUser> user = repository->currentUser()) {
        situation.signedIn = true;
        situation.profile = co_await lookUpProfile(repository, user->id);
    }
    situation.sellerMode = BusinessTerms::isSeller();

    const GuardAnswer answer = decideRoute(situation);
    switch (answer.kind) {
    case GuardAnswer::Kind::Proceed:
        co_return std::nullopt;
    case GuardAnswer::Kind::Redirect:
        break;
    case GuardAnswer::Kind::SignOut:
        // A failed sign-out is only logged; the user is still sent to the sign-in page, whose path
        // the answer carries.
        try {
            co_await repository->signOut();
        } catch (...) {
            qDebug() << "The route guard's sign-out of an inactive account failed.";
        }
        break;
    }
    const QString target = answer.location;
    co_return target;
}

}  // namespace

TopLevelRedirect routeGuard(std::shared_ptr<AuthRepository> repository) {
    // The coroutine takes its texts by value, since it can outlive the route state passed in.
    return [repository](const RouteState& state) { return guardNavigation(repository, state.location, state.path); };
}

}  // namespace tarvo
