/*
 * Passes each token call on to a secure storage plug-in under laravelTokenKey().
 */
#include "core/network/laravel/tokens/secure_token_store_adapter.h"

#include "core/network/laravel/tokens/laravel_token_key.h"
#include "framework/platform/platform_registrar.h"

namespace tarvo {

// storage_ is null after default construction; the registrar is then asked at each call, so the
// plug-in is not needed yet when the adapter is made.
SecureStoragePlugin& SecureTokenStoreAdapter::storage() const {
    return storage_ ? *storage_ : platformRegistrar().secureStorage();
}

QCoro::Task<std::optional<QString>> SecureTokenStoreAdapter::readToken() {
    co_return co_await storage().read(laravelTokenKey());
}

QCoro::Task<void> SecureTokenStoreAdapter::writeToken(QString token) {
    co_await storage().write(laravelTokenKey(), std::move(token));
}

QCoro::Task<void> SecureTokenStoreAdapter::clearToken() {
    co_await storage().remove(laravelTokenKey());
}

}  // namespace tarvo
