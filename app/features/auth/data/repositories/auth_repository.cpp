#include "features/auth/data/repositories/auth_repository.h"

#include "core/network/laravel/backend_session.h"
#include "core/network/laravel/laravel_answer_shapes.h"
#include "core/network/laravel/laravel_auth_api.h"
#include "core/network/laravel/laravel_auth_events.h"
#include "core/network/laravel/laravel_json_text.h"
#include "core/network/laravel/laravel_scope.h"
#include "core/network/laravel/token_store.h"
#include "features/auth/data/repositories/auth_failures.h"
#include "framework/async/with_timeout.h"

#include <QtCore/QDebug>
#include <exception>
#include <memory>

namespace tarvo {

namespace {

// A courier whose join request is still open or was refused may sign in to see its state.
bool joinRequestIsOpenOrRejected(const Json& joinRequest) {
    if (!joinRequest.is_object()) return false;
    const QString status = idField(joinRequest, "status");
    return status == u"pending" || status == u"rejected";
}

const Json& memberOrNull(const Json& object, const char* key) {
    static const Json none;
    if (!object.is_object()) return none;
    const auto found = object.find(key);
    return found == object.end() ? none : *found;
}

bool isMarkedInactive(const Json& me) {
    const Json& active = memberOrNull(accountOf(me), "is_active");
    return active.is_boolean() && !active.get<bool>();
}

QCoro::Task<std::optional<QString>> storedTokenOrNothing(std::shared_ptr<TokenStore> store) {
    try {
        co_return co_await store->readToken();
    } catch (...) {
        co_return std::nullopt;
    }
}

}  // namespace

std::optional<AuthUser> AuthRepository::currentUser() const {
    const auto& user = BackendSession::instance().user();
    if (!user) return std::nullopt;
    return AuthUser::fromSession(*user);
}

QCoro::Task<std::optional<Json>> AuthRepository::getUserProfile(QString userId) {
    if (std::optional<Json> fresh = profiles_.get(userId)) co_return fresh;
    try {
        LaravelAuthApi api(LaravelScope::backend());
        const Json me = co_await withTimeout(api.me(), limits_.accountRead);
        const Json row = accountOf(me);
        profiles_.put(userId, row);
        co_return row;
    } catch (const std::exception& error) {
        qDebug() << "Profile read failed:" << error.what();
    } catch (...) {
        qDebug() << "Profile read failed.";
    }
    co_return profiles_.getStaleAllowed(userId);
}

QCoro::Task<std::optional<Json>> AuthRepository::getMyCourierJoinRequest() {
    LaravelAuthApi api(LaravelScope::backend());
    co_return co_await withTimeout(api.myCourierJoinRequest(), limits_.accountRead);
}

QCoro::Task<AuthUser> AuthRepository::signIn(QString companyCode, QString identifier, QString password) {
    profiles_.invalidate();
    LaravelAuthApi api(LaravelScope::backend());
    Json answer;
    try {
        answer = co_await api.login(companyCode, identifier, password);
    } catch (...) {
        throw AuthFailures::ofSignInRequest(std::current_exception());
    }
    if (idField(memberOrNull(answer, "user"), "id").isEmpty()) throw AuthFailures::accountDetailsMissing();

    // An open or refused join request: the login answer's user is all there is to know yet.
    if (!joinRequestIsOpenOrRejected(memberOrNull(answer, "join_request"))) {
        Json me;
        try {
            me = co_await api.me();
        } catch (...) {
            throw AuthFailures::ofSignInRequest(std::current_exception());
        }
        if (isMarkedInactive(me)) {
            std::optional<Json> joinRequest;
            try {
                joinRequest = co_await api.myCourierJoinRequest();
            } catch (...) {
                qDebug() << "Courier join request unavailable while signing in a disabled account.";
            }
            if (!joinRequest || !joinRequestIsOpenOrRejected(*joinRequest)) {
                co_await signOut();
                throw AuthFailures::accountDisabled();
            }
        }
    }

    const std::optional<AuthUser> user = currentUser();
    if (!user) throw AuthFailures::accountDetailsMissing();
    const AuthUser signedIn = *user;
    LaravelAuthEvents::instance().emitChange(AuthChangeKind::signedIn);
    co_return signedIn;
}

QCoro::Task<AuthUser> AuthRepository::signUp(Json metadata, QString email, QString password) {
    const auto text = [&metadata](const char* key) -> std::optional<QString> {
        const Json& value = memberOrNull(metadata, key);
        if (value.is_null()) return std::nullopt;
        return jsonText(value);
    };
    LaravelRegistration registration;
    registration.email = email;
    registration.name = text("full_name").value_or(text("name").value_or(email));
    registration.password = password;
    registration.role = text("role").value_or(u"merchant"_s);
    registration.phone = text("phone");
    registration.companyCode = text("company_code");

    LaravelAuthApi api(LaravelScope::backend());
    const Json answer = co_await api.registerAccount(std::move(registration));
    const std::optional<AuthUser> user = currentUser();
    if (!user) throw AuthFailures::accountDetailsMissing();
    const AuthUser registered = *user;
    // Without a token the account exists but is not signed in (it may await approval).
    if (!idField(answer, "token").isEmpty()) LaravelAuthEvents::instance().emitChange(AuthChangeKind::signedIn);
    co_return registered;
}

QCoro::Task<std::optional<Json>> AuthRepository::lookupCompanyByCode(QString code) {
    const QString normalized = code.trimmed().toUpper();
    if (normalized.isEmpty()) co_return std::nullopt;
    LaravelAuthApi api(LaravelScope::backend());
    co_return co_await api.lookupCompany(normalized);
}

QCoro::Task<void> AuthRepository::signOut() {
    profiles_.invalidate();
    const std::shared_ptr<TokenStore> store = LaravelScope::tokenStore();
    const std::optional<QString> before = co_await storedTokenOrNothing(store);
    try {
        LaravelAuthApi api(LaravelScope::backend());
        co_await withTimeout(api.logout(), limits_.remoteSignOut);
    } catch (...) {
        qDebug() << "Remote logout unavailable; completing local logout.";
    }
    // A token stored meanwhile belongs to a newer sign-in: its session stays.
    const std::optional<QString> now = co_await storedTokenOrNothing(store);
    if (now && now != before) co_return;
    try {
        co_await store->clearToken();
    } catch (...) {
        qDebug() << "The stored token could not be cleared.";
    }
    BackendSession::instance().clear();
    LaravelAuthEvents::instance().emitChange(AuthChangeKind::signedOut);
}

QCoro::Task<void> AuthRepository::updatePassword(QString) {
    throw AuthFailures::recoveryLinkInvalid();
    co_return;
}

QMetaObject::Connection AuthRepository::listenToAuthStateChanges(
    QObject* context, std::function<void(const AuthStateChange&)> listener) const {
    return LaravelAuthEvents::instance().listen(context, std::move(listener));
}

}  // namespace tarvo
