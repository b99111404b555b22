#include "core/network/laravel/tokens/migrating_secure_token_store.h"

namespace tarvo {

QCoro::Task<std::optional<QString>> MigratingSecureTokenStore::readToken() {
    auto token = co_await secure_.readToken();
    if (!token) {
        token = legacy_.readToken();
        if (!token) co_return std::nullopt;
        // Copied before the legacy key goes, so a failed copy loses nothing and the next read retries.
        co_await secure_.writeToken(*token);
    }
    legacy_.clearToken();
    co_return token;
}

QCoro::Task<void> MigratingSecureTokenStore::writeToken(QString token) {
    co_await secure_.writeToken(std::move(token));
    legacy_.clearToken();
}

QCoro::Task<void> MigratingSecureTokenStore::clearToken() {
    co_await secure_.clearToken();
    legacy_.clearToken();
}

std::unique_ptr<TokenStore> createDefaultLaravelTokenStore() {
    return std::make_unique<MigratingSecureTokenStore>(SecureTokenStoreAdapter(), PreferenceTokenStore());
}

}  // namespace tarvo
