/*
 * Signs a user back in from the stored token by asking the backend for the account. Success leaves
 * a seeded session and publishes the event, a refused token is cleared, and another failure is
 * rethrown without clearing the token here, so a later start can try it again. The error is
 * carried out of the try block as an exception_ptr because clearing the token needs co_await,
 * which a catch handler does not allow.
 */
#include "features/auth/data/repositories/laravel_session_restore.h"

#include "core/config/backend_mode_config.h"
#include "core/network/laravel/apis/laravel_auth_api.h"
#include "core/network/laravel/backend_api_exception.h"
#include "core/network/laravel/backend_session.h"
#include "core/network/laravel/laravel_answer_shapes.h"
#include "core/network/laravel/laravel_auth_events.h"
#include "core/network/laravel/laravel_scope.h"
#include "core/network/laravel/tokens/token_store.h"
#include "core/utils/state_error.h"

#include <QtCore/QDebug>
#include <exception>
#include <memory>

namespace tarvo {

namespace {

bool isRefusedToken(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const BackendApiException& refused) {
        // An empty status compares unequal to both numbers, so an error without one is not taken
        // as a refusal.
        return refused.status() == 401 || refused.status() == 403;
    } catch (...) {
        return false;
    }
}

QCoro::Task<std::optional<QString>> storedToken(std::shared_ptr<TokenStore> store) {
    try {
        co_return co_await store->readToken();
    } catch (...) {
        qDebug() << "The stored token could not be read; starting signed out.";
        co_return std::nullopt;
    }
}

}  // namespace

QCoro::Task<void> restoreLaravelSession() {
    if (!BackendModeConfig::isLaravel()) co_return;
    const std::shared_ptr<TokenStore> store = LaravelScope::tokenStore();
    const std::optional<QString> token = co_await storedToken(store);
    if (!token || token->isEmpty()) co_return;

    std::exception_ptr failure;
    try {
        LaravelAuthApi api(LaravelScope::backend());
        const Json me = co_await api.me();  // seeds the session from the answer
        const Json& account = accountOf(me);
        // This error does not count as a refused token, so it takes the rethrowing path below.
        if (idField(account, "id").isEmpty()) throw StateError("The profile answer names no account.");
        // The route guard decides with this profile when a later profile read fails.
        const auto profile = account.find("profile");
        if (profile != account.end() && profile->is_object()) {
            // Copied rather than referenced, because seed() replaces the session data that holds
            // this user. The dereference relies on api.me() having seeded one.
            const BackendSessionUser user = *BackendSession::instance().user();
            BackendSession::instance().seed(user.id, user.email, *profile);
        }
    } catch (...) {
        failure = std::current_exception();
    }
    if (!failure) {
        LaravelAuthEvents::instance().emitChange(AuthChangeKind::signedIn);
        co_return;
    }
    BackendSession::instance().clear();
    if (!isRefusedToken(failure)) std::rethrow_exception(failure);
    try {
        co_await store->clearToken();
    } catch (...) {
        qDebug() << "The refused token could not be cleared.";
    }
}

}  // namespace tarvo
