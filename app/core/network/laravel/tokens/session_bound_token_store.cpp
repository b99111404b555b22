/*
 * Hands out one session's token only while the shared store still holds the same one, and refuses
 * to replace or clear it.
 */
#include "core/network/laravel/tokens/session_bound_token_store.h"

#include "core/network/laravel/backend_api_exception.h"
#include "core/utils/state_error.h"

namespace tarvo {

SessionBoundTokenStore::SessionBoundTokenStore(std::shared_ptr<TokenStore> store, QString token)
    : store_(std::move(store)), token_(std::move(token)) {}

QCoro::Task<std::optional<QString>> SessionBoundTokenStore::readToken() {
    // Held by the frame: this object may go while the read waits.
    const std::shared_ptr<TokenStore> store = store_;
    const QString token = token_;
    const std::optional<QString> now = co_await store->readToken();
    // An empty optional differs from every token, even an empty one, so a cleared store fails here
    // just as a changed token does.
    if (now != token) throw BackendApiException::staleSession();
    co_return std::optional<QString>(token);
}

QCoro::Task<void> SessionBoundTokenStore::writeToken(QString) {
    throw StateError(u"a session's token cannot be replaced"_s);
    // Not reached, but it makes the function a coroutine: the StateError surfaces when the task is
    // awaited, not at the call.
    co_return;
}

QCoro::Task<void> SessionBoundTokenStore::clearToken() {
    throw StateError(u"a session's token cannot be cleared"_s);
    co_return;
}

}  // namespace tarvo
